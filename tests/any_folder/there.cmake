# The folder below WORK_DIR that the any-folder tests run from, as from a
# checkout there: its path holds blanks, letters outside ASCII, an
# apostrophe, a dollar sign, a backquote, a colon, the letters of a glob's
# pattern and an equals sign, each of which a shell, a build tool, a glob,
# the loader or a command that takes NAME=VALUE reads as its own where a path
# is not handed on whole.
set(there "${WORK_DIR}/Mes Prøjets ü/l'été à $HOME `id` 10:30 [x]*? a=b")
