// What each procedure declaration makes the host do: the template
// arguments it is built on, the routine library and symbol the host loads for
// it at its interface version, and whether its calls take the routine's
// derivatives or finite differences. The rows are the declarations as
// published, typed in here, not read from the library's own tables.
#include <iterator>
#include <string>

#include "support/declaration_facts.h"
#include "support/host_session.h"
#include "support/procedure_calls.h"

namespace {

// Holds a typed-in table of procedure declarations against what the support code reports for the
// types themselves, then reads eight calls back from the driver's printed output. One table row
// names a declaration once, and the ROUTINE macro turns that name into the trace text, the type
// KZProc_<name> and a function pointer that describes it. The first test walks the table and
// compares field by field. The second shares no state with it: it runs the driver per case, finds
// the call's line by statement name and compares pieces of that text.
enum JacobianSource { kByDifferences, kByDerivatives };

// The expected half of a row, filled by position from the macro's arguments. The member order must
// therefore stay as the macro writes it: inputs, outputs and dims are all int, so exchanging two
// of them would still compile and would only show as wrong expectations.
struct Routine {
  // Inputs and outputs count arguments, not their elements, while dims is the sum of the dimension
  // counts over all arguments. PFLASH, for instance, is 3, 5, 3: T, P and the vector Z go in, the
  // vectors Y and X and three scalars come out, and the three vectors give one dimension each.
  // PMOLWEIGHTS shows that zero inputs is a valid count.
  int inputs, outputs, dims;
  // The macro takes the first character of the stringized BASE argument, so F becomes 'F' and C
  // becomes 'C'. PVORPLEX is the only row with 'C', and its symbol is also the only one without a
  // YW55IF_ or VLN13_ prefix.
  char convention;
  // The version goes together with the symbol's prefix in this table: rows at version 4 have
  // VLN13_ symbols, and rows at 1 or 2 have YW55IF_ symbols, PVORPLEX aside. A row moved to
  // another version will usually need its symbol changed too.
  int version;
  // The spelling is kept per row, including its case: PPHASEFAC and PPOW name "Tavrelo" where the
  // other rows of that library name "tavrelo". Making them uniform would change what the test
  // expects.
  const char* library;
  // A symbol does not identify a row, because two declarations may load the same routine.
  // PDENS_MOL_CISOL and PDENS_MOL_SOL both expect YW55IF_gpismxci, and PGIBBS_MOL_SOL and
  // PGIBB_MOL_SOL both expect YW55IF_gpisgx.
  const char* symbol;
  // Compared with a single option bit of the declaration, so it tells where the derivatives come
  // from and nothing about how often the routine is called.
  JacobianSource jacobian;
};

// Pairs a declaration with its expectation. Each declaration is a type of its own, so a plain loop
// could not visit them; storing a pointer to the matching DescribeDeclaration instantiation gives
// all rows one common shape that can be walked at run time.
struct RoutineRow {
  // Stringized from the same macro argument that is pasted into the type name, so the text in a
  // failure trace cannot drift from the type being described. It lacks the KZProc_ prefix, which
  // the test adds back.
  const char* name;
  // Called once per row with the component list of the test's model. Because the instantiation is
  // named in the table, a declaration that is removed or renamed breaks the build here rather than
  // dropping out of the test unnoticed.
  DeclarationFacts (*describe)(KZ_COMPONENTLISTNAME* list);
  Routine expected;
};

// clang-format off
#define ROUTINE(NAME, NIN, NOUT, NDIMS, BASE, VER, LIBRARY, SYMBOL, JACOBIAN) \
  {#NAME, DescribeDeclaration<KZProc_##NAME>, {NIN, NOUT, NDIMS, #BASE[0], VER, LIBRARY, SYMBOL, JACOBIAN}}
// clang-format on

const RoutineRow kRoutines[] = {
    ROUTINE(PACT_COEFF_LIQ, 3, 1, 2, F, 2, "qtr", "YW55IF_gpilax", kByDifferences),
    ROUTINE(PACT_COEFF_LIQ_INIT, 5, 1, 3, F, 2, "qtr", "YW55IF_gpiluaxini", kByDifferences),
    ROUTINE(PACT_COEFF_LIQ_UNSYMMETRIC, 4, 1, 3, F, 2, "qtr", "YW55IF_gpiluax", kByDifferences),
    ROUTINE(PAWCONESIMPSON, 6, 1, 0, F, 4, "tavrelo", "VLN13_spAWCSimpson", kByDifferences),
    ROUTINE(PAWTORUSSIMPSON, 9, 1, 0, F, 4, "tavrelo", "VLN13_spAWTSimpson", kByDifferences),
    ROUTINE(PBUBT, 2, 1, 1, F, 2, "qtr", "YW55IF_gpibtx", kByDifferences),
    ROUTINE(PCOND_LIQ, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidlkx", kByDerivatives),
    ROUTINE(PCOND_LIQP, 6, 1, 2, F, 2, "qtr", "YW55IF_GPIPLKX", kByDifferences),
    ROUTINE(PCOND_VAP, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidvkx", kByDerivatives),
    ROUTINE(PCOPY1, 1, 1, 0, F, 1, "tavrelo", "YW55IF_spcopy1", kByDifferences),
    ROUTINE(PCOPYZ, 1, 1, 2, F, 1, "tavrelo", "YW55IF_spcopyz", kByDifferences),
    ROUTINE(PCP_MOL_LIQ, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidlcp", kByDerivatives),
    ROUTINE(PCP_MOL_LIQP, 6, 1, 2, F, 2, "qtr", "YW55IF_gpipcp", kByDifferences),
    ROUTINE(PCP_MOL_VAP, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidvcp", kByDerivatives),
    ROUTINE(PCV_MOL_LIQ, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidlcv", kByDerivatives),
    ROUTINE(PCV_MOL_VAP, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidvcv", kByDerivatives),
    ROUTINE(PDBAND, 5, 1, 0, F, 2, "tavrelo", "YW55IF_spdband", kByDifferences),
    ROUTINE(PDENS_MASS_LIQ, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidldx", kByDerivatives),
    ROUTINE(PDENS_MASS_LIQL, 3, 1, 0, F, 1, "Quillset", "YW55IF_qtrldx", kByDerivatives),
    ROUTINE(PDENS_MASS_NCSOLID, 7, 1, 9, F, 4, "qtr", "VLN13_gpdens_mass_ncsolid", kByDifferences),
    ROUTINE(PDENS_MASS_SOL, 3, 1, 1, F, 2, "qtr", "YW55IF_gpisdx", kByDifferences),
    ROUTINE(PDENS_MASS_VAP, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidvdx", kByDerivatives),
    ROUTINE(PDENS_MASS_WATL, 2, 1, 0, F, 1, "Quillset", "YW55IF_qtrwdx", kByDerivatives),
    ROUTINE(PDENS_MOL_CISOL, 3, 1, 1, F, 2, "qtr", "YW55IF_gpismxci", kByDifferences),
    ROUTINE(PDENS_MOL_LIQ, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidlmx", kByDerivatives),
    ROUTINE(PDENS_MOL_LIQP, 6, 1, 2, F, 2, "qtr", "YW55IF_gpipden", kByDifferences),
    ROUTINE(PDENS_MOL_SOL, 3, 1, 1, F, 2, "qtr", "YW55IF_gpismxci", kByDifferences),
    ROUTINE(PDENS_MOL_SOL_PK, 3, 1, 1, F, 2, "qtr", "YW55IF_gpismx", kByDifferences),
    ROUTINE(PDENS_MOL_VAP, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidvmx", kByDerivatives),
    ROUTINE(PDENS_MOL_VAPL, 3, 1, 0, F, 1, "Quillset", "YW55IF_qtrvmx", kByDerivatives),
    ROUTINE(PDENS_MOL_VAPP, 6, 1, 2, F, 2, "qtr", "YW55IF_gpipdenv", kByDifferences),
    ROUTINE(PDENS_MOL_WAT, 2, 1, 0, F, 2, "qtr", "YW55IF_gpidlmw", kByDerivatives),
    ROUTINE(PDEWT, 2, 1, 1, F, 2, "qtr", "YW55IF_gpidtx", kByDifferences),
    ROUTINE(PDIFFUS_BIN_LIQ, 3, 1, 3, F, 2, "qtr", "YW55IF_gpDiffus_bin_liq", kByDifferences),
    ROUTINE(PDIFFUS_BIN_VAP, 3, 1, 3, F, 2, "qtr", "YW55IF_gpDiffus_bin_vap", kByDifferences),
    ROUTINE(PDIFFUS_LIQ, 3, 1, 2, F, 2, "qtr", "YW55IF_gpidldc", kByDerivatives),
    ROUTINE(PDIFFUS_VAP, 3, 1, 2, F, 2, "qtr", "YW55IF_gpidvdc", kByDerivatives),
    ROUTINE(PENTH_MASS_NCSOLID, 7, 1, 9, F, 4, "qtr", "VLN13_gpenth_mass_ncsolid", kByDifferences),
    ROUTINE(PENTH_MOL, 3, 1, 1, F, 2, "qtr", "YW55IF_gpi2ex", kByDifferences),
    ROUTINE(PENTH_MOL_CISOL, 3, 1, 1, F, 2, "qtr", "YW55IF_gpisexci", kByDifferences),
    ROUTINE(PENTH_MOL_LIQ, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidlhx", kByDerivatives),
    ROUTINE(PENTH_MOL_LIQL, 4, 1, 1, F, 1, "Quillset", "YW55IF_qtrlex", kByDerivatives),
    ROUTINE(PENTH_MOL_LIQP, 6, 1, 2, F, 2, "qtr", "YW55IF_gpipenth", kByDifferences),
    ROUTINE(PENTH_MOL_SOL, 3, 1, 1, F, 2, "qtr", "YW55IF_gpisexci", kByDifferences),
    ROUTINE(PENTH_MOL_SOL_PK, 3, 1, 1, F, 2, "qtr", "YW55IF_gpisex", kByDifferences),
    ROUTINE(PENTH_MOL_VAP, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidvhx", kByDerivatives),
    ROUTINE(PENTH_MOL_VAPL, 4, 1, 1, F, 1, "Quillset", "YW55IF_qtrvex", kByDerivatives),
    ROUTINE(PENTH_MOL_VAPP, 6, 1, 2, F, 2, "qtr", "YW55IF_gpipenthv", kByDifferences),
    ROUTINE(PENTH_MOL_WAT, 2, 1, 0, F, 2, "qtr", "YW55IF_gpidlhw", kByDerivatives),
    ROUTINE(PENTH_MOL_WATL, 2, 1, 0, F, 1, "Quillset", "YW55IF_qtrwex", kByDerivatives),
    ROUTINE(PENTR_MOL, 3, 1, 1, F, 2, "qtr", "YW55IF_gpi2sx", kByDifferences),
    ROUTINE(PENTR_MOL_LIQ, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidlsx", kByDerivatives),
    ROUTINE(PENTR_MOL_LIQL, 3, 1, 1, F, 1, "Quillset", "YW55IF_qtrlsx", kByDerivatives),
    ROUTINE(PENTR_MOL_LIQP, 6, 1, 2, F, 2, "qtr", "YW55IF_gpipent", kByDifferences),
    ROUTINE(PENTR_MOL_SOL, 3, 1, 1, F, 2, "qtr", "YW55IF_gpissx", kByDifferences),
    ROUTINE(PENTR_MOL_VAP, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidvsx", kByDerivatives),
    ROUTINE(PENTR_MOL_VAPL, 4, 1, 1, F, 1, "Quillset", "YW55IF_qtrvsx", kByDerivatives),
    ROUTINE(PENTR_MOL_WAT, 2, 1, 0, F, 2, "qtr", "YW55IF_gpidlsw", kByDerivatives),
    ROUTINE(PENTR_MOL_WATL, 2, 1, 0, F, 1, "Quillset", "YW55IF_qtrwsx", kByDerivatives),
    ROUTINE(PEQRESID, 5, 1, 3, F, 2, "qtr", "YW55IF_qtrEqResid", kByDifferences),
    ROUTINE(PFLASH, 3, 5, 3, F, 2, "qtr", "YW55IF_gpi2fe", kByDifferences),
    ROUTINE(PFLASH2W_PAR, 18, 1, 3, F, 1, "Quillset", "YW55IF_gpl2pw", kByDifferences),
    ROUTINE(PFLASH2_PAR, 13, 1, 3, F, 1, "Quillset", "YW55IF_gpl2pf", kByDifferences),
    ROUTINE(PFLASH3, 4, 8, 4, F, 2, "qtr", "YW55IF_gpi3fh", kByDifferences),
    ROUTINE(PFLASH3KC, 6, 8, 5, F, 2, "qtr", "YW55IF_gpi3fhkc", kByDifferences),
    ROUTINE(PFLASH3KC_PAR, 23, 3, 6, F, 1, "Quillset", "YW55IF_gpl3pfkc", kByDifferences),
    ROUTINE(PFLASH3PH, 4, 9, 4, F, 2, "qtr", "YW55IF_gpi3ph", kByDifferences),
    ROUTINE(PFLASH3PHKC, 6, 9, 5, F, 2, "qtr", "YW55IF_gpi3phkc", kByDifferences),
    ROUTINE(PFLASH3PHP, 6, 9, 5, F, 2, "qtr", "YW55IF_gpip3ph", kByDifferences),
    ROUTINE(PFLASH3PV, 4, 8, 4, F, 2, "qtr", "YW55IF_gpi3pv", kByDifferences),
    ROUTINE(PFLASH3PVKC, 6, 8, 5, F, 2, "qtr", "YW55IF_gpi3pvkc", kByDifferences),
    ROUTINE(PFLASH3PVP, 6, 8, 5, F, 2, "qtr", "YW55IF_gpip3pv", kByDifferences),
    ROUTINE(PFLASH3P_MOL, 6, 8, 5, F, 2, "qtr", "YW55IF_gpipfl3", kByDifferences),
    ROUTINE(PFLASH3TH, 4, 9, 4, F, 2, "qtr", "YW55IF_gpi3th", kByDifferences),
    ROUTINE(PFLASH3THKC, 6, 9, 5, F, 2, "qtr", "YW55IF_gpi3thkc", kByDifferences),
    ROUTINE(PFLASH3TV, 4, 8, 4, F, 2, "qtr", "YW55IF_gpi3tv", kByDifferences),
    ROUTINE(PFLASH3TVKC, 6, 8, 5, F, 2, "qtr", "YW55IF_gpi3tvkc", kByDifferences),
    ROUTINE(PFLASH3TVP, 6, 8, 5, F, 2, "qtr", "YW55IF_gpip3tv", kByDifferences),
    ROUTINE(PFLASH3_PAR, 21, 3, 5, F, 1, "Quillset", "YW55IF_gpl3pf", kByDifferences),
    ROUTINE(PFLASHPH, 3, 6, 3, F, 2, "qtr", "YW55IF_gpi2ph", kByDifferences),
    ROUTINE(PFLASHPHP, 6, 6, 4, F, 2, "qtr", "YW55IF_gpip2ph", kByDifferences),
    ROUTINE(PFLASHPV, 3, 5, 3, F, 2, "qtr", "YW55IF_gpi2pv", kByDifferences),
    ROUTINE(PFLASHPVP, 6, 5, 4, F, 2, "qtr", "YW55IF_gpip2pv", kByDifferences),
    ROUTINE(PFLASHP_MOL, 6, 5, 4, F, 2, "qtr", "YW55IF_gpipfl2", kByDifferences),
    ROUTINE(PFLASHTH, 3, 6, 3, F, 2, "qtr", "YW55IF_gpi2th", kByDifferences),
    ROUTINE(PFLASHTV, 3, 5, 3, F, 2, "qtr", "YW55IF_gpi2tv", kByDifferences),
    ROUTINE(PFLASHTVP, 6, 5, 4, F, 2, "qtr", "YW55IF_gpip2tv", kByDifferences),
    ROUTINE(PFUGA_LIQ, 3, 1, 2, F, 2, "qtr", "YW55IF_gpidlfu", kByDerivatives),
    ROUTINE(PFUGA_MOL_LIQP, 6, 1, 3, F, 2, "qtr", "YW55IF_gpipful", kByDifferences),
    ROUTINE(PFUGA_MOL_VAPP, 6, 1, 3, F, 2, "qtr", "YW55IF_gpipfuv", kByDifferences),
    ROUTINE(PFUGA_SOL, 3, 1, 2, F, 2, "qtr", "YW55IF_gpisfu", kByDifferences),
    ROUTINE(PFUGA_VAP, 3, 1, 2, F, 2, "qtr", "YW55IF_gpidvfu", kByDerivatives),
    ROUTINE(PGAUSS, 1, 1, 0, F, 2, "tavrelo", "YW55IF_spgauss", kByDifferences),
    ROUTINE(PGIBBS_MOL_IDLGAS, 2, 1, 2, F, 2, "qtr", "YW55IF_gpizgx_idlgas", kByDifferences),
    ROUTINE(PGIBBS_MOL_LIQ, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidlgx", kByDerivatives),
    ROUTINE(PGIBBS_MOL_SOL, 3, 1, 1, F, 2, "qtr", "YW55IF_gpisgx", kByDifferences),
    ROUTINE(PGIBBS_MOL_VAP, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidvgx", kByDerivatives),
    ROUTINE(PGIBB_MOL_SOL, 3, 1, 1, F, 2, "qtr", "YW55IF_gpisgx", kByDifferences),
    ROUTINE(PINT, 1, 1, 0, F, 2, "tavrelo", "YW55IF_spint", kByDifferences),
    ROUTINE(PKEQ_ELEC, 2, 1, 1, F, 2, "qtr", "YW55IF_gpikeq_elec", kByDifferences),
    ROUTINE(PKLLVALUES, 4, 1, 3, F, 2, "qtr", "YW55IF_gpidkll", kByDerivatives),
    ROUTINE(PKLLVALUESL, 2, 1, 1, F, 1, "Quillset", "YW55IF_qtrkll", kByDerivatives),
    ROUTINE(PKLLVALUESP_MOL, 7, 1, 4, F, 2, "qtr", "YW55IF_gpipkll", kByDifferences),
    ROUTINE(PKLWVALUEL, 2, 1, 0, F, 1, "Quillset", "YW55IF_qtrklw", kByDerivatives),
    ROUTINE(PKLWVALUES, 3, 1, 1, F, 2, "qtr", "YW55IF_gpiklw", kByDifferences),
    ROUTINE(PKLWVALUESP, 6, 1, 2, F, 2, "qtr", "YW55IF_gpipklw", kByDifferences),
    ROUTINE(PKRXN_ELEC, 3, 1, 1, F, 2, "qtr", "YW55IF_gpikrxn_elec", kByDifferences),
    ROUTINE(PKRXN_ELEC_INIT, 4, 1, 1, F, 2, "qtr", "YW55IF_gpikrxn_init", kByDifferences),
    ROUTINE(PKVALUES, 4, 1, 3, F, 2, "qtr", "YW55IF_gpid0kx", kByDerivatives),
    ROUTINE(PKVALUESL, 4, 1, 1, F, 1, "Quillset", "YW55IF_qtr0kx", kByDerivatives),
    ROUTINE(PKVALUESP_MOL, 7, 1, 4, F, 2, "qtr", "YW55IF_gpipkvl", kByDifferences),
    ROUTINE(PKVALUESP_WAT, 7, 2, 3, F, 2, "qtr", "YW55IF_gpipkvw", kByDifferences),
    ROUTINE(PKVALUES_WAT, 4, 2, 2, F, 2, "qtr", "YW55IF_gpikvw", kByDifferences),
    ROUTINE(PKVALUES_WATL, 3, 1, 0, F, 1, "Quillset", "YW55IF_qtr0kw", kByDerivatives),
    ROUTINE(PLIMIT, 3, 1, 0, F, 1, "tavrelo", "YW55IF_splim", kByDerivatives),
    ROUTINE(PLIQUID_PAR, 3, 1, 1, F, 1, "Quillset", "YW55IF_gpllpr", kByDifferences),
    ROUTINE(PLIQ_ENTR_PAR, 3, 1, 1, F, 1, "Quillset", "YW55IF_gpllsp", kByDifferences),
    ROUTINE(PLLEKC_PAR, 17, 3, 4, F, 1, "Quillset", "YW55IF_gplllekc", kByDifferences),
    ROUTINE(PLLE_PAR, 15, 3, 3, F, 1, "Quillset", "YW55IF_gpllle", kByDifferences),
    ROUTINE(PLMTD, 5, 1, 0, F, 1, "tavrelo", "YW55IF_splmtd", kByDerivatives),
    ROUTINE(PLOG_RATIO_LIQ, 6, 2, 2, F, 2, "qtr", "YW55IF_gpiplrl", kByDifferences),
    ROUTINE(PLOG_RATIO_VAP, 6, 2, 2, F, 2, "qtr", "YW55IF_gpiplrv", kByDifferences),
    ROUTINE(PLWE_PAR, 13, 1, 1, F, 1, "Quillset", "YW55IF_gpllwe", kByDifferences),
    ROUTINE(PMANW, 12, 3, 0, F, 2, "tavrelo", "YW55IF_spmanw", kByDifferences),
    ROUTINE(PMOLWEIGHT, 1, 1, 1, F, 2, "qtr", "YW55IF_gpi0wx", kByDifferences),
    ROUTINE(PMOLWEIGHTL, 2, 1, 1, F, 1, "Quillset", "YW55IF_qtr0wx", kByDerivatives),
    ROUTINE(PMOLWEIGHTS, 0, 1, 1, F, 2, "qtr", "YW55IF_gpizw0", kByDifferences),
    ROUTINE(PMOLWEIGHTS_SEG, 0, 1, 1, F, 2, "qtr", "YW55IF_gpizsp", kByDifferences),
    ROUTINE(PPARAM, 2, 1, 1, F, 2, "qtr", "YW55IF_gpipp", kByDifferences),
    ROUTINE(PPARAMBIN, 2, 1, 2, F, 2, "qtr", "YW55IF_gpipb", kByDifferences),
    ROUTINE(PPARAMBINT, 2, 1, 3, F, 2, "qtr", "YW55IF_gpipbt", kByDifferences),
    ROUTINE(PPARAMT, 2, 1, 2, F, 2, "qtr", "YW55IF_gpippt", kByDifferences),
    ROUTINE(PPH, 3, 1, 1, F, 2, "qtr", "YW55IF_gpiph", kByDifferences),
    ROUTINE(PPHASEFAC, 2, 1, 0, F, 1, "Tavrelo", "YW55IF_spphasef", kByDerivatives),
    ROUTINE(PPOW, 3, 1, 0, F, 4, "Tavrelo", "VLN13_spPow", kByDerivatives),
    ROUTINE(PPRBS, 6, 1, 0, F, 2, "tavrelo", "YW55IF_spprbs", kByDifferences),
    ROUTINE(PPROPZ, 2, 1, 1, F, 2, "qtr", "YW55IF_gpipz", kByDifferences),
    ROUTINE(PPROPZPCT, 3, 1, 1, F, 2, "qtr", "YW55IF_gpipzu", kByDifferences),
    ROUTINE(PPROPZPPCT, 4, 1, 1, F, 2, "qtr", "YW55IF_gpipzpu", kByDifferences),
    ROUTINE(PPROPZTP, 4, 1, 2, F, 2, "qtr", "YW55IF_gpipztp", kByDifferences),
    ROUTINE(PREACTIONPIO_MOL, 7, 4, 17, F, 2, "qtr", "YW55IF_gpiprio", kByDifferences),
    ROUTINE(PREACTIONPZN_MOL, 8, 5, 19, F, 2, "qtr", "YW55IF_gpiprzn", kByDifferences),
    ROUTINE(PREACTIONP_MOL, 6, 3, 9, F, 2, "qtr", "YW55IF_gpiprxn", kByDifferences),
    ROUTINE(PSALTRESID, 6, 1, 3, F, 2, "qtr", "YW55IF_qtrSaltResid", kByDifferences),
    ROUTINE(PSOLMODE, 0, 1, 0, F, 2, "tavrelo", "YW55IF_spsolmod", kByDifferences),
    ROUTINE(PSPRMOD, 0, 1, 0, F, 2, "tavrelo", "YW55IF_sprmod", kByDifferences),
    ROUTINE(PSURF_TENS, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidltx", kByDerivatives),
    ROUTINE(PSURF_TENSY, 4, 1, 2, F, 2, "qtr", "YW55IF_gpiltxy", kByDifferences),
    ROUTINE(PTRUECMP2, 3, 5, 4, F, 2, "qtr", "YW55IF_gpitr2", kByDifferences),
    ROUTINE(PTRUECMPVLS, 3, 6, 4, F, 2, "qtr", "YW55IF_gpitrvls", kByDifferences),
    ROUTINE(PTRUECOMP, 3, 3, 2, F, 2, "qtr", "YW55IF_gpitru", kByDifferences),
    ROUTINE(PVAPOR_PAR, 3, 1, 1, F, 1, "Quillset", "YW55IF_gplvpr", kByDifferences),
    ROUTINE(PVAP_ENTR_PAR, 3, 1, 1, F, 1, "Quillset", "YW55IF_gplvsp", kByDifferences),
    ROUTINE(PVAP_PRESSURE, 2, 1, 1, F, 2, "qtr", "YW55IF_gpi0px", kByDifferences),
    ROUTINE(PVAP_PRESSURE3, 2, 1, 1, F, 2, "qtr", "YW55IF_gpi3px", kByDifferences),
    ROUTINE(PVAP_PRESSURES, 1, 1, 1, F, 2, "qtr", "YW55IF_gpizp0", kByDifferences),
    ROUTINE(PVAP_PRESSUREW, 2, 1, 1, F, 2, "qtr", "YW55IF_gpiwpx", kByDifferences),
    ROUTINE(PVHORIZCONE, 5, 1, 0, F, 4, "tavrelo", "VLN13_SPVHORIZCONE", kByDifferences),
    ROUTINE(PVISC_LIQ, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidlvx", kByDerivatives),
    ROUTINE(PVISC_MOL_LIQP, 6, 1, 2, F, 2, "qtr", "YW55IF_gpipvisc", kByDifferences),
    ROUTINE(PVISC_VAP, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidvvx", kByDerivatives),
    ROUTINE(PVOLHORIZTORVL, 7, 1, 0, F, 4, "tavrelo", "VLN13_SPVVHORIZTOR", kByDifferences),
    ROUTINE(PVORPLEX, 12, 1, 10, C, 2, "Zezedidev", "spvorp", kByDifferences),
    ROUTINE(PWAT_ENTR_PAR, 2, 1, 0, F, 1, "Quillset", "YW55IF_gplwsp", kByDifferences),
    ROUTINE(PWAT_PAR, 2, 1, 0, F, 1, "Quillset", "YW55IF_gplwpr", kByDifferences),
    ROUTINE(PYKX, 7, 1, 4, F, 1, "Quillset", "YW55IF_spykxD", kByDerivatives),
    ROUTINE(PYKXL, 9, 1, 0, F, 1, "Quillset", "YW55IF_spykxl", kByDerivatives),
    ROUTINE(PYKXP, 10, 1, 5, F, 1, "qtr", "YW55IF_spykxp", kByDifferences),
    ROUTINE(PYKX_MURPHREE, 8, 1, 5, F, 1, "Quillset", "YW55IF_spykx_murphreeD", kByDerivatives),
    ROUTINE(PYKX_MURPHREEL, 10, 1, 0, F, 1, "Quillset", "YW55IF_spykx_murphreel", kByDerivatives),
    ROUTINE(PYKX_MURPHREE_WAT, 6, 1, 5, F, 1, "Quillset", "YW55IF_spykx_murphreew", kByDifferences),
    ROUTINE(PYKX_WAT, 5, 1, 4, F, 1, "Quillset", "YW55IF_spykxw", kByDifferences),
};
#undef ROUTINE

// Ties the table to a fixed number of rows at compile time, so a line lost or doubled in an edit
// stops the build. Adding or removing a declaration on purpose means changing this number in the
// same step.
static_assert(std::size(kRoutines) == 172);

using ProcedureRoutines = ProcedureTest;

// Describes each declaration and compares it with its row. The checks are all EXPECT, not ASSERT,
// so one wrong field does not hide the other fields of that row or the rows after it, and a single
// run lists every mismatch.
TEST_F(ProcedureRoutines, EveryDeclarationLoadsItsRoutineAtItsVersion) {
  // One model serves all rows, since it is needed here only for the component list that the
  // descriptions ask for; no procedure is added to it or called.
  ProcCallModel m;
  for (const RoutineRow& row : kRoutines) {
    // The comparisons below read the same for each row, so without this trace a failure would not
    // tell which declaration it belongs to.
    SCOPED_TRACE(std::string("KZProc_") + row.name);
    const DeclarationFacts facts = row.describe(&m.List());
    const Routine& r = row.expected;
    EXPECT_EQ(facts.inputs, r.inputs);
    EXPECT_EQ(facts.outputs, r.outputs);
    EXPECT_EQ(facts.dims, r.dims);
    EXPECT_EQ(facts.convention, r.convention);
    EXPECT_EQ(facts.version, r.version);
    EXPECT_EQ(facts.library, r.library);
    EXPECT_EQ(facts.symbol, r.symbol);
    // The fields above only compare text and numbers; this asks whether the host really found a
    // routine under that library and symbol. A row can match its declaration in full and still
    // fail here, and the message then gives the pair that was looked up.
    EXPECT_TRUE(facts.served) << "the host finds no routine " << facts.symbol << " in " << facts.library;
    // Both sides are reduced to bool before they are compared, so other option bits do not matter.
    // PCOND_LIQ, marked kByDerivatives, needs the bit set; PBUBT, marked kByDifferences, needs it
    // clear, and a stray derivative flag on it fails just as a missing one on PCOND_LIQ does.
    EXPECT_EQ((facts.options & kReturnsDerivatives) != 0, r.jacobian == kByDerivatives);
  }
}

// A declaration as the types that build it call it, from the driver's
// --calls lines: the statement calls the declaration with its mode and its
// arguments in the declaration's order, each vector element by element over
// the component list.
TEST(ProcedureCallLayout, TheDriverShowsEachCallsArgumentsInTheDeclarationsOrder) {
  // One expected call, kept as the text pieces the driver prints. The pieces are compared
  // literally, so spacing, quotes and the order of names all count.
  struct Case {
    const char* run;        // the driver's type and settings
    // Names the line to look for. It is needed besides the declaration because one run can call
    // the same declaration twice: Equilibrium3 and Equilibrium4 both call KZProc_PPHASEFAC, one
    // with LF and LFACTOR, the other with VF and VFACTOR.
    const char* statement;  // the call's name
    // Equation names carry the output's number and, for a vector output, the element's number
    // after an underscore. With components A and B, PFLASH gives [1_1], [1_2], [2_1] and [2_2] for
    // Y and X and then [3], [4] and [5] for the scalars, seven equations for five outputs.
    const char* call;       // "KZProc_NAME: equations"
    const char* mode;
    // Vectors are written out over the component list of the run, so Z becomes Z(A) Z(B). In the
    // runs with A, Water and B, the two water routines take just T and P, and no component shows
    // up in their text.
    const char* arguments;  // inputs -> outputs
  };
  // The cases cover vector and scalar outputs, a declaration used by two statements, calls without
  // any component vector, and the two copy routines that join an inlet to an outlet. Each has its
  // own driver run, even where the settings are the same as in the case before.
  const Case cases[] = {
      {"PROPS_FLASH2 --set ComponentList=A,B --set GLOBALFLASHBASIS=Procedure", "Proc_flash",
       "KZProc_PFLASH: \"Proc_flash[1_1]\" \"Proc_flash[1_2]\" \"Proc_flash[2_1]\" \"Proc_flash[2_2]\" "
       "\"Proc_flash[3]\" \"Proc_flash[4]\" \"Proc_flash[5]\"",
       "100", "T P Z(A) Z(B) -> Y(A) Y(B) X(A) X(B) VF HV HL"},
      {"PROPS_FLASH2 --set ComponentList=A,B", "Equilibrium3", "KZProc_PPHASEFAC: \"Equilibrium3[1]\"", "20",
       "LF LFACTOR -> ZFACTOR"},
      {"PROPS_FLASH2 --set ComponentList=A,B", "Equilibrium4", "KZProc_PPHASEFAC: \"Equilibrium4[1]\"", "20",
       "VF VFACTOR -> ZFACTOR"},
      {"PROPS_LIQUID --set ComponentList=A,B", "Rig_enth_mol_liq", "KZProc_PENTH_MOL_LIQ: \"Rig_enth_mol_liq[1]\"", "0",
       "T P X(A) X(B) -> H"},
      {"PROPS_FLASH2W --set ComponentList=A,Water,B", "Rig_enth_mol_liq2",
       "KZProc_PENTH_MOL_WAT: \"Rig_enth_mol_liq2[1]\"", "0", "T P -> HL2"},
      {"MATERIALSTREAM --set ComponentList=A,B --set PASSTHROUGH=Tear_ForwardP", "KZ_Eqn160",
       "KZProc_PCOPY1: \"KZ_Eqn160[1]\"", "0", "IN_F.AV -> OUT_P.AV"},
      {"MATERIALSTREAM --set ComponentList=A,B --set PASSTHROUGH=Tear_ForwardP", "KZ_Eqn163",
       "KZProc_PCOPYZ: \"KZ_Eqn163[1_1]\" \"KZ_Eqn163[1_2]\"", "0", "IN_F.Z(A) IN_F.Z(B) -> OUT_P.Z(A) OUT_P.Z(B)"},
      {"PROPS_FLASH2W --set ComponentList=A,Water,B", "Rig_dens_mol_liq2",
       "KZProc_PDENS_MOL_WAT: \"Rig_dens_mol_liq2[1]\"", "0", "T P -> RHOL2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.run) + ": " + c.statement);
    // The closing quote and the word after it belong to the search text on purpose. With the bare
    // name, a search for Rig_enth_mol_liq would also accept the line of Rig_enth_mol_liq2.
    const std::string head = std::string("  \"") + c.statement + "\", block ";
    // Starts empty and stays empty if no line fits, which is what the assertion after the loop
    // tests. Should several lines fit, the last one is kept.
    std::string line;
    for (const std::string& l : Section(RunDriver(std::string("--calls ") + c.run), "Equations:"))
      if (l.rfind(head, 0) == 0) line = l;
    // Must be fatal: on an empty line the search for "CALL " finds nothing, and substr would throw
    // on that position. It ends the whole test, so the cases after a missing call are not tried in
    // that run.
    ASSERT_FALSE(line.empty()) << "no call " << c.statement;
    // "CALL <declaration>: <equations>  mode <m>, call id <id>, flag <f>: <arguments>"
    const std::string call = line.substr(line.find("CALL "));
    // Cuts the text before the call id, so the id and the flag may change freely without failing
    // the test. For Equilibrium3 the compared part is CALL KZProc_PPHASEFAC: "Equilibrium3[1]"
    // mode 20, with two spaces before the mode.
    EXPECT_EQ(call.substr(0, call.find(", call id ")), std::string("CALL ") + c.call + "  mode " + c.mode);
    // A colon and a space also follow the declaration's name, so the search for them starts only
    // at ", flag ". Adding 2 steps over that separator, and what remains to the end of the line is
    // the argument list, such as LF LFACTOR -> ZFACTOR.
    EXPECT_EQ(call.substr(call.find(": ", call.find(", flag ")) + 2), c.arguments);
  }
}

}  // namespace
