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

enum Jacobian { kDifferences, kDerivatives };

struct Routine {
  int inputs, outputs, dims;
  char convention;
  int version;
  const char* library;
  const char* symbol;
  Jacobian jacobian;
};

struct RoutineRow {
  const char* name;
  DeclarationFacts (*describe)(KZ_COMPONENTLISTNAME* list);
  Routine expected;
};

// clang-format off
#define ROUTINE(NAME, NIN, NOUT, NDIMS, BASE, VER, LIBRARY, SYMBOL, JACOBIAN) \
  {#NAME, DescribeDeclaration<KZProc_##NAME>, {NIN, NOUT, NDIMS, #BASE[0], VER, LIBRARY, SYMBOL, JACOBIAN}}
// clang-format on

const RoutineRow kRoutines[] = {
    ROUTINE(PACT_COEFF_LIQ, 3, 1, 2, F, 2, "qtr", "YW55IF_gpilax", kDifferences),
    ROUTINE(PACT_COEFF_LIQ_INIT, 5, 1, 3, F, 2, "qtr", "YW55IF_gpiluaxini", kDifferences),
    ROUTINE(PACT_COEFF_LIQ_UNSYMMETRIC, 4, 1, 3, F, 2, "qtr", "YW55IF_gpiluax", kDifferences),
    ROUTINE(PAWCONESIMPSON, 6, 1, 0, F, 4, "tavrelo", "VLN13_spAWCSimpson", kDifferences),
    ROUTINE(PAWTORUSSIMPSON, 9, 1, 0, F, 4, "tavrelo", "VLN13_spAWTSimpson", kDifferences),
    ROUTINE(PBUBT, 2, 1, 1, F, 2, "qtr", "YW55IF_gpibtx", kDifferences),
    ROUTINE(PCOND_LIQ, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidlkx", kDerivatives),
    ROUTINE(PCOND_LIQP, 6, 1, 2, F, 2, "qtr", "YW55IF_GPIPLKX", kDifferences),
    ROUTINE(PCOND_VAP, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidvkx", kDerivatives),
    ROUTINE(PCOPY1, 1, 1, 0, F, 1, "tavrelo", "YW55IF_spcopy1", kDifferences),
    ROUTINE(PCOPYZ, 1, 1, 2, F, 1, "tavrelo", "YW55IF_spcopyz", kDifferences),
    ROUTINE(PCP_MOL_LIQ, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidlcp", kDerivatives),
    ROUTINE(PCP_MOL_LIQP, 6, 1, 2, F, 2, "qtr", "YW55IF_gpipcp", kDifferences),
    ROUTINE(PCP_MOL_VAP, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidvcp", kDerivatives),
    ROUTINE(PCV_MOL_LIQ, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidlcv", kDerivatives),
    ROUTINE(PCV_MOL_VAP, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidvcv", kDerivatives),
    ROUTINE(PDBAND, 5, 1, 0, F, 2, "tavrelo", "YW55IF_spdband", kDifferences),
    ROUTINE(PDENS_MASS_LIQ, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidldx", kDerivatives),
    ROUTINE(PDENS_MASS_LIQL, 3, 1, 0, F, 1, "Quillset", "YW55IF_qtrldx", kDerivatives),
    ROUTINE(PDENS_MASS_NCSOLID, 7, 1, 9, F, 4, "qtr", "VLN13_gpdens_mass_ncsolid", kDifferences),
    ROUTINE(PDENS_MASS_SOL, 3, 1, 1, F, 2, "qtr", "YW55IF_gpisdx", kDifferences),
    ROUTINE(PDENS_MASS_VAP, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidvdx", kDerivatives),
    ROUTINE(PDENS_MASS_WATL, 2, 1, 0, F, 1, "Quillset", "YW55IF_qtrwdx", kDerivatives),
    ROUTINE(PDENS_MOL_CISOL, 3, 1, 1, F, 2, "qtr", "YW55IF_gpismxci", kDifferences),
    ROUTINE(PDENS_MOL_LIQ, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidlmx", kDerivatives),
    ROUTINE(PDENS_MOL_LIQP, 6, 1, 2, F, 2, "qtr", "YW55IF_gpipden", kDifferences),
    ROUTINE(PDENS_MOL_SOL, 3, 1, 1, F, 2, "qtr", "YW55IF_gpismxci", kDifferences),
    ROUTINE(PDENS_MOL_SOL_PK, 3, 1, 1, F, 2, "qtr", "YW55IF_gpismx", kDifferences),
    ROUTINE(PDENS_MOL_VAP, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidvmx", kDerivatives),
    ROUTINE(PDENS_MOL_VAPL, 3, 1, 0, F, 1, "Quillset", "YW55IF_qtrvmx", kDerivatives),
    ROUTINE(PDENS_MOL_VAPP, 6, 1, 2, F, 2, "qtr", "YW55IF_gpipdenv", kDifferences),
    ROUTINE(PDENS_MOL_WAT, 2, 1, 0, F, 2, "qtr", "YW55IF_gpidlmw", kDerivatives),
    ROUTINE(PDEWT, 2, 1, 1, F, 2, "qtr", "YW55IF_gpidtx", kDifferences),
    ROUTINE(PDIFFUS_BIN_LIQ, 3, 1, 3, F, 2, "qtr", "YW55IF_gpDiffus_bin_liq", kDifferences),
    ROUTINE(PDIFFUS_BIN_VAP, 3, 1, 3, F, 2, "qtr", "YW55IF_gpDiffus_bin_vap", kDifferences),
    ROUTINE(PDIFFUS_LIQ, 3, 1, 2, F, 2, "qtr", "YW55IF_gpidldc", kDerivatives),
    ROUTINE(PDIFFUS_VAP, 3, 1, 2, F, 2, "qtr", "YW55IF_gpidvdc", kDerivatives),
    ROUTINE(PENTH_MASS_NCSOLID, 7, 1, 9, F, 4, "qtr", "VLN13_gpenth_mass_ncsolid", kDifferences),
    ROUTINE(PENTH_MOL, 3, 1, 1, F, 2, "qtr", "YW55IF_gpi2ex", kDifferences),
    ROUTINE(PENTH_MOL_CISOL, 3, 1, 1, F, 2, "qtr", "YW55IF_gpisexci", kDifferences),
    ROUTINE(PENTH_MOL_LIQ, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidlhx", kDerivatives),
    ROUTINE(PENTH_MOL_LIQL, 4, 1, 1, F, 1, "Quillset", "YW55IF_qtrlex", kDerivatives),
    ROUTINE(PENTH_MOL_LIQP, 6, 1, 2, F, 2, "qtr", "YW55IF_gpipenth", kDifferences),
    ROUTINE(PENTH_MOL_SOL, 3, 1, 1, F, 2, "qtr", "YW55IF_gpisexci", kDifferences),
    ROUTINE(PENTH_MOL_SOL_PK, 3, 1, 1, F, 2, "qtr", "YW55IF_gpisex", kDifferences),
    ROUTINE(PENTH_MOL_VAP, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidvhx", kDerivatives),
    ROUTINE(PENTH_MOL_VAPL, 4, 1, 1, F, 1, "Quillset", "YW55IF_qtrvex", kDerivatives),
    ROUTINE(PENTH_MOL_VAPP, 6, 1, 2, F, 2, "qtr", "YW55IF_gpipenthv", kDifferences),
    ROUTINE(PENTH_MOL_WAT, 2, 1, 0, F, 2, "qtr", "YW55IF_gpidlhw", kDerivatives),
    ROUTINE(PENTH_MOL_WATL, 2, 1, 0, F, 1, "Quillset", "YW55IF_qtrwex", kDerivatives),
    ROUTINE(PENTR_MOL, 3, 1, 1, F, 2, "qtr", "YW55IF_gpi2sx", kDifferences),
    ROUTINE(PENTR_MOL_LIQ, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidlsx", kDerivatives),
    ROUTINE(PENTR_MOL_LIQL, 3, 1, 1, F, 1, "Quillset", "YW55IF_qtrlsx", kDerivatives),
    ROUTINE(PENTR_MOL_LIQP, 6, 1, 2, F, 2, "qtr", "YW55IF_gpipent", kDifferences),
    ROUTINE(PENTR_MOL_SOL, 3, 1, 1, F, 2, "qtr", "YW55IF_gpissx", kDifferences),
    ROUTINE(PENTR_MOL_VAP, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidvsx", kDerivatives),
    ROUTINE(PENTR_MOL_VAPL, 4, 1, 1, F, 1, "Quillset", "YW55IF_qtrvsx", kDerivatives),
    ROUTINE(PENTR_MOL_WAT, 2, 1, 0, F, 2, "qtr", "YW55IF_gpidlsw", kDerivatives),
    ROUTINE(PENTR_MOL_WATL, 2, 1, 0, F, 1, "Quillset", "YW55IF_qtrwsx", kDerivatives),
    ROUTINE(PEQRESID, 5, 1, 3, F, 2, "qtr", "YW55IF_qtrEqResid", kDifferences),
    ROUTINE(PFLASH, 3, 5, 3, F, 2, "qtr", "YW55IF_gpi2fe", kDifferences),
    ROUTINE(PFLASH2W_PAR, 18, 1, 3, F, 1, "Quillset", "YW55IF_gpl2pw", kDifferences),
    ROUTINE(PFLASH2_PAR, 13, 1, 3, F, 1, "Quillset", "YW55IF_gpl2pf", kDifferences),
    ROUTINE(PFLASH3, 4, 8, 4, F, 2, "qtr", "YW55IF_gpi3fh", kDifferences),
    ROUTINE(PFLASH3KC, 6, 8, 5, F, 2, "qtr", "YW55IF_gpi3fhkc", kDifferences),
    ROUTINE(PFLASH3KC_PAR, 23, 3, 6, F, 1, "Quillset", "YW55IF_gpl3pfkc", kDifferences),
    ROUTINE(PFLASH3PH, 4, 9, 4, F, 2, "qtr", "YW55IF_gpi3ph", kDifferences),
    ROUTINE(PFLASH3PHKC, 6, 9, 5, F, 2, "qtr", "YW55IF_gpi3phkc", kDifferences),
    ROUTINE(PFLASH3PHP, 6, 9, 5, F, 2, "qtr", "YW55IF_gpip3ph", kDifferences),
    ROUTINE(PFLASH3PV, 4, 8, 4, F, 2, "qtr", "YW55IF_gpi3pv", kDifferences),
    ROUTINE(PFLASH3PVKC, 6, 8, 5, F, 2, "qtr", "YW55IF_gpi3pvkc", kDifferences),
    ROUTINE(PFLASH3PVP, 6, 8, 5, F, 2, "qtr", "YW55IF_gpip3pv", kDifferences),
    ROUTINE(PFLASH3P_MOL, 6, 8, 5, F, 2, "qtr", "YW55IF_gpipfl3", kDifferences),
    ROUTINE(PFLASH3TH, 4, 9, 4, F, 2, "qtr", "YW55IF_gpi3th", kDifferences),
    ROUTINE(PFLASH3THKC, 6, 9, 5, F, 2, "qtr", "YW55IF_gpi3thkc", kDifferences),
    ROUTINE(PFLASH3TV, 4, 8, 4, F, 2, "qtr", "YW55IF_gpi3tv", kDifferences),
    ROUTINE(PFLASH3TVKC, 6, 8, 5, F, 2, "qtr", "YW55IF_gpi3tvkc", kDifferences),
    ROUTINE(PFLASH3TVP, 6, 8, 5, F, 2, "qtr", "YW55IF_gpip3tv", kDifferences),
    ROUTINE(PFLASH3_PAR, 21, 3, 5, F, 1, "Quillset", "YW55IF_gpl3pf", kDifferences),
    ROUTINE(PFLASHPH, 3, 6, 3, F, 2, "qtr", "YW55IF_gpi2ph", kDifferences),
    ROUTINE(PFLASHPHP, 6, 6, 4, F, 2, "qtr", "YW55IF_gpip2ph", kDifferences),
    ROUTINE(PFLASHPV, 3, 5, 3, F, 2, "qtr", "YW55IF_gpi2pv", kDifferences),
    ROUTINE(PFLASHPVP, 6, 5, 4, F, 2, "qtr", "YW55IF_gpip2pv", kDifferences),
    ROUTINE(PFLASHP_MOL, 6, 5, 4, F, 2, "qtr", "YW55IF_gpipfl2", kDifferences),
    ROUTINE(PFLASHTH, 3, 6, 3, F, 2, "qtr", "YW55IF_gpi2th", kDifferences),
    ROUTINE(PFLASHTV, 3, 5, 3, F, 2, "qtr", "YW55IF_gpi2tv", kDifferences),
    ROUTINE(PFLASHTVP, 6, 5, 4, F, 2, "qtr", "YW55IF_gpip2tv", kDifferences),
    ROUTINE(PFUGA_LIQ, 3, 1, 2, F, 2, "qtr", "YW55IF_gpidlfu", kDerivatives),
    ROUTINE(PFUGA_MOL_LIQP, 6, 1, 3, F, 2, "qtr", "YW55IF_gpipful", kDifferences),
    ROUTINE(PFUGA_MOL_VAPP, 6, 1, 3, F, 2, "qtr", "YW55IF_gpipfuv", kDifferences),
    ROUTINE(PFUGA_SOL, 3, 1, 2, F, 2, "qtr", "YW55IF_gpisfu", kDifferences),
    ROUTINE(PFUGA_VAP, 3, 1, 2, F, 2, "qtr", "YW55IF_gpidvfu", kDerivatives),
    ROUTINE(PGAUSS, 1, 1, 0, F, 2, "tavrelo", "YW55IF_spgauss", kDifferences),
    ROUTINE(PGIBBS_MOL_IDLGAS, 2, 1, 2, F, 2, "qtr", "YW55IF_gpizgx_idlgas", kDifferences),
    ROUTINE(PGIBBS_MOL_LIQ, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidlgx", kDerivatives),
    ROUTINE(PGIBBS_MOL_SOL, 3, 1, 1, F, 2, "qtr", "YW55IF_gpisgx", kDifferences),
    ROUTINE(PGIBBS_MOL_VAP, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidvgx", kDerivatives),
    ROUTINE(PGIBB_MOL_SOL, 3, 1, 1, F, 2, "qtr", "YW55IF_gpisgx", kDifferences),
    ROUTINE(PINT, 1, 1, 0, F, 2, "tavrelo", "YW55IF_spint", kDifferences),
    ROUTINE(PKEQ_ELEC, 2, 1, 1, F, 2, "qtr", "YW55IF_gpikeq_elec", kDifferences),
    ROUTINE(PKLLVALUES, 4, 1, 3, F, 2, "qtr", "YW55IF_gpidkll", kDerivatives),
    ROUTINE(PKLLVALUESL, 2, 1, 1, F, 1, "Quillset", "YW55IF_qtrkll", kDerivatives),
    ROUTINE(PKLLVALUESP_MOL, 7, 1, 4, F, 2, "qtr", "YW55IF_gpipkll", kDifferences),
    ROUTINE(PKLWVALUEL, 2, 1, 0, F, 1, "Quillset", "YW55IF_qtrklw", kDerivatives),
    ROUTINE(PKLWVALUES, 3, 1, 1, F, 2, "qtr", "YW55IF_gpiklw", kDifferences),
    ROUTINE(PKLWVALUESP, 6, 1, 2, F, 2, "qtr", "YW55IF_gpipklw", kDifferences),
    ROUTINE(PKRXN_ELEC, 3, 1, 1, F, 2, "qtr", "YW55IF_gpikrxn_elec", kDifferences),
    ROUTINE(PKRXN_ELEC_INIT, 4, 1, 1, F, 2, "qtr", "YW55IF_gpikrxn_init", kDifferences),
    ROUTINE(PKVALUES, 4, 1, 3, F, 2, "qtr", "YW55IF_gpid0kx", kDerivatives),
    ROUTINE(PKVALUESL, 4, 1, 1, F, 1, "Quillset", "YW55IF_qtr0kx", kDerivatives),
    ROUTINE(PKVALUESP_MOL, 7, 1, 4, F, 2, "qtr", "YW55IF_gpipkvl", kDifferences),
    ROUTINE(PKVALUESP_WAT, 7, 2, 3, F, 2, "qtr", "YW55IF_gpipkvw", kDifferences),
    ROUTINE(PKVALUES_WAT, 4, 2, 2, F, 2, "qtr", "YW55IF_gpikvw", kDifferences),
    ROUTINE(PKVALUES_WATL, 3, 1, 0, F, 1, "Quillset", "YW55IF_qtr0kw", kDerivatives),
    ROUTINE(PLIMIT, 3, 1, 0, F, 1, "tavrelo", "YW55IF_splim", kDerivatives),
    ROUTINE(PLIQUID_PAR, 3, 1, 1, F, 1, "Quillset", "YW55IF_gpllpr", kDifferences),
    ROUTINE(PLIQ_ENTR_PAR, 3, 1, 1, F, 1, "Quillset", "YW55IF_gpllsp", kDifferences),
    ROUTINE(PLLEKC_PAR, 17, 3, 4, F, 1, "Quillset", "YW55IF_gplllekc", kDifferences),
    ROUTINE(PLLE_PAR, 15, 3, 3, F, 1, "Quillset", "YW55IF_gpllle", kDifferences),
    ROUTINE(PLMTD, 5, 1, 0, F, 1, "tavrelo", "YW55IF_splmtd", kDerivatives),
    ROUTINE(PLOG_RATIO_LIQ, 6, 2, 2, F, 2, "qtr", "YW55IF_gpiplrl", kDifferences),
    ROUTINE(PLOG_RATIO_VAP, 6, 2, 2, F, 2, "qtr", "YW55IF_gpiplrv", kDifferences),
    ROUTINE(PLWE_PAR, 13, 1, 1, F, 1, "Quillset", "YW55IF_gpllwe", kDifferences),
    ROUTINE(PMANW, 12, 3, 0, F, 2, "tavrelo", "YW55IF_spmanw", kDifferences),
    ROUTINE(PMOLWEIGHT, 1, 1, 1, F, 2, "qtr", "YW55IF_gpi0wx", kDifferences),
    ROUTINE(PMOLWEIGHTL, 2, 1, 1, F, 1, "Quillset", "YW55IF_qtr0wx", kDerivatives),
    ROUTINE(PMOLWEIGHTS, 0, 1, 1, F, 2, "qtr", "YW55IF_gpizw0", kDifferences),
    ROUTINE(PMOLWEIGHTS_SEG, 0, 1, 1, F, 2, "qtr", "YW55IF_gpizsp", kDifferences),
    ROUTINE(PPARAM, 2, 1, 1, F, 2, "qtr", "YW55IF_gpipp", kDifferences),
    ROUTINE(PPARAMBIN, 2, 1, 2, F, 2, "qtr", "YW55IF_gpipb", kDifferences),
    ROUTINE(PPARAMBINT, 2, 1, 3, F, 2, "qtr", "YW55IF_gpipbt", kDifferences),
    ROUTINE(PPARAMT, 2, 1, 2, F, 2, "qtr", "YW55IF_gpippt", kDifferences),
    ROUTINE(PPH, 3, 1, 1, F, 2, "qtr", "YW55IF_gpiph", kDifferences),
    ROUTINE(PPHASEFAC, 2, 1, 0, F, 1, "Tavrelo", "YW55IF_spphasef", kDerivatives),
    ROUTINE(PPOW, 3, 1, 0, F, 4, "Tavrelo", "VLN13_spPow", kDerivatives),
    ROUTINE(PPRBS, 6, 1, 0, F, 2, "tavrelo", "YW55IF_spprbs", kDifferences),
    ROUTINE(PPROPZ, 2, 1, 1, F, 2, "qtr", "YW55IF_gpipz", kDifferences),
    ROUTINE(PPROPZPCT, 3, 1, 1, F, 2, "qtr", "YW55IF_gpipzu", kDifferences),
    ROUTINE(PPROPZPPCT, 4, 1, 1, F, 2, "qtr", "YW55IF_gpipzpu", kDifferences),
    ROUTINE(PPROPZTP, 4, 1, 2, F, 2, "qtr", "YW55IF_gpipztp", kDifferences),
    ROUTINE(PREACTIONPIO_MOL, 7, 4, 17, F, 2, "qtr", "YW55IF_gpiprio", kDifferences),
    ROUTINE(PREACTIONPZN_MOL, 8, 5, 19, F, 2, "qtr", "YW55IF_gpiprzn", kDifferences),
    ROUTINE(PREACTIONP_MOL, 6, 3, 9, F, 2, "qtr", "YW55IF_gpiprxn", kDifferences),
    ROUTINE(PSALTRESID, 6, 1, 3, F, 2, "qtr", "YW55IF_qtrSaltResid", kDifferences),
    ROUTINE(PSOLMODE, 0, 1, 0, F, 2, "tavrelo", "YW55IF_spsolmod", kDifferences),
    ROUTINE(PSPRMOD, 0, 1, 0, F, 2, "tavrelo", "YW55IF_sprmod", kDifferences),
    ROUTINE(PSURF_TENS, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidltx", kDerivatives),
    ROUTINE(PSURF_TENSY, 4, 1, 2, F, 2, "qtr", "YW55IF_gpiltxy", kDifferences),
    ROUTINE(PTRUECMP2, 3, 5, 4, F, 2, "qtr", "YW55IF_gpitr2", kDifferences),
    ROUTINE(PTRUECMPVLS, 3, 6, 4, F, 2, "qtr", "YW55IF_gpitrvls", kDifferences),
    ROUTINE(PTRUECOMP, 3, 3, 2, F, 2, "qtr", "YW55IF_gpitru", kDifferences),
    ROUTINE(PVAPOR_PAR, 3, 1, 1, F, 1, "Quillset", "YW55IF_gplvpr", kDifferences),
    ROUTINE(PVAP_ENTR_PAR, 3, 1, 1, F, 1, "Quillset", "YW55IF_gplvsp", kDifferences),
    ROUTINE(PVAP_PRESSURE, 2, 1, 1, F, 2, "qtr", "YW55IF_gpi0px", kDifferences),
    ROUTINE(PVAP_PRESSURE3, 2, 1, 1, F, 2, "qtr", "YW55IF_gpi3px", kDifferences),
    ROUTINE(PVAP_PRESSURES, 1, 1, 1, F, 2, "qtr", "YW55IF_gpizp0", kDifferences),
    ROUTINE(PVAP_PRESSUREW, 2, 1, 1, F, 2, "qtr", "YW55IF_gpiwpx", kDifferences),
    ROUTINE(PVHORIZCONE, 5, 1, 0, F, 4, "tavrelo", "VLN13_SPVHORIZCONE", kDifferences),
    ROUTINE(PVISC_LIQ, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidlvx", kDerivatives),
    ROUTINE(PVISC_MOL_LIQP, 6, 1, 2, F, 2, "qtr", "YW55IF_gpipvisc", kDifferences),
    ROUTINE(PVISC_VAP, 3, 1, 1, F, 2, "qtr", "YW55IF_gpidvvx", kDerivatives),
    ROUTINE(PVOLHORIZTORVL, 7, 1, 0, F, 4, "tavrelo", "VLN13_SPVVHORIZTOR", kDifferences),
    ROUTINE(PVORPLEX, 12, 1, 10, C, 2, "Zezedidev", "spvorp", kDifferences),
    ROUTINE(PWAT_ENTR_PAR, 2, 1, 0, F, 1, "Quillset", "YW55IF_gplwsp", kDifferences),
    ROUTINE(PWAT_PAR, 2, 1, 0, F, 1, "Quillset", "YW55IF_gplwpr", kDifferences),
    ROUTINE(PYKX, 7, 1, 4, F, 1, "Quillset", "YW55IF_spykxD", kDerivatives),
    ROUTINE(PYKXL, 9, 1, 0, F, 1, "Quillset", "YW55IF_spykxl", kDerivatives),
    ROUTINE(PYKXP, 10, 1, 5, F, 1, "qtr", "YW55IF_spykxp", kDifferences),
    ROUTINE(PYKX_MURPHREE, 8, 1, 5, F, 1, "Quillset", "YW55IF_spykx_murphreeD", kDerivatives),
    ROUTINE(PYKX_MURPHREEL, 10, 1, 0, F, 1, "Quillset", "YW55IF_spykx_murphreel", kDerivatives),
    ROUTINE(PYKX_MURPHREE_WAT, 6, 1, 5, F, 1, "Quillset", "YW55IF_spykx_murphreew", kDifferences),
    ROUTINE(PYKX_WAT, 5, 1, 4, F, 1, "Quillset", "YW55IF_spykxw", kDifferences),
};
#undef ROUTINE

static_assert(std::size(kRoutines) == 172);

using ProcedureRoutines = ProcedureTest;

TEST_F(ProcedureRoutines, EveryDeclarationLoadsItsRoutineAtItsVersion) {
  ProcCallModel m;
  for (const RoutineRow& row : kRoutines) {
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
    EXPECT_TRUE(facts.served) << "the host finds no routine " << facts.symbol << " in " << facts.library;
    EXPECT_EQ((facts.options & kReturnsDerivatives) != 0, r.jacobian == kDerivatives);
  }
}

// A declaration as the types that build it call it, from the driver's
// --calls lines: the statement calls the declaration with its mode and its
// arguments in the declaration's order, each vector element by element over
// the component list.
TEST(ProcedureCallLayout, TheDriverShowsEachCallsArgumentsInTheDeclarationsOrder) {
  struct Case {
    const char* run;        // the driver's type and settings
    const char* statement;  // the call's name
    const char* call;       // "KZProc_NAME: equations"
    const char* mode;
    const char* arguments;  // inputs -> outputs
  };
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
    const std::string head = std::string("  \"") + c.statement + "\", block ";
    std::string line;
    for (const std::string& l : Section(RunDriver(std::string("--calls ") + c.run), "Equations:"))
      if (l.rfind(head, 0) == 0) line = l;
    ASSERT_FALSE(line.empty()) << "no call " << c.statement;
    // "CALL <declaration>: <equations>  mode <m>, call id <id>, flag <f>: <arguments>"
    const std::string call = line.substr(line.find("CALL "));
    EXPECT_EQ(call.substr(0, call.find(", call id ")), std::string("CALL ") + c.call + "  mode " + c.mode);
    EXPECT_EQ(call.substr(call.find(": ", call.find(", flag ")) + 2), c.arguments);
  }
}

}  // namespace
