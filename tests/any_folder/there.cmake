# The folder below WORK_DIR that the any-folder tests run from, as from a
# checkout there: its path holds blanks, letters outside ASCII, an
# apostrophe, a dollar sign, a backquote and a colon, each of which a shell,
# a build tool or the loader reads as its own where a path is not handed on
# whole.
set(there "${WORK_DIR}/Mes Prøjets ü/l'été à $HOME `id` 10:30")
