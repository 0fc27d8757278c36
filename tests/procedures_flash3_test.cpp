// Three-phase flash and equilibrium-ratio declarations: every row against its
// expected description, and calls of a key-component flash, a local-parameter
// flash and the K-value forms through their stand-in routines.
#include <string>

#include "support/declaration_facts.h"
#include "support/procedure_calls.h"
#include "support/test_helpers.h"

namespace {

class Flash3 : public ProcedureTest {
 protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    // The tests compare absolute call counts, such as 1 after the first residual request, so calls
    // and settings from an earlier test must not carry over.
    quillset.Reset();
  }
  RoutineLibrary quillset{"Quillset"};
};

TEST_F(Flash3, EveryRowDeclaresItsRoutineArgumentsAndOptions) {
  ProcCallModel m;
  KZ_COMPONENTLISTNAME* list = &m.List();
  // First field of a row: whether the declaration holds the component list. The forms marked none
  // are also called without a list, as PKVALUESL is in the K-value test.
  const bool held = true, none = false;
  // Options shared by both local-parameter flashes. They work together: outputs are preset before
  // the call, changed inputs are written back after a residual call, unchanged inputs do not
  // suppress a call, and separate pre- and post-calls exist.
  const unsigned par = kPresetOutputs | kPostsetInputs | kAlwaysCall | kPrecall | kPostcall;
  // The local-parameter flashes: T, P, X1, X2, Y, LF1, LF2, K1, K2, then
  // eleven scalars, all variable; the damping literal is an integer.
  const auto parDims = Join({{0, 0, 1, 1, 1, 0, 0, 1, 1}, Repeat(0, 11), {0}});
  // Type codes per argument: 4 is a real, 2 an integer and 5 a text. Here 20 reals are followed by
  // the integer damping argument, giving 21 entries to match the 21 in parDims.
  const auto parTypes = Join({Repeat(4, 20), {2}});
  const auto parIsVar = Join({Repeat(1, 20), {0}});
  // Builds the type list of a flash with text inputs: the input types in head, then one 4 for each
  // output argument. text({4, 4, 4, 5}, 8) gives 12 entries, which must equal the length of the
  // row's dimension list.
  const auto text = [](const std::vector<int>& head, int outputs) { return Join({head, Repeat(4, outputs)}); };
  // A row holds the list flag, the options, a variable flag per input, a dimension per argument, a
  // type per argument and the mode. The variable flags cover inputs only, while dimensions and
  // types run on over the outputs, so the difference in length is the number of outputs.
  // PFLASH3PHKC has 6 flags and 15 dimensions, hence 9 outputs. An array argument counts once
  // here, whatever its size.
  const std::vector<DeclarationRow> rows = {
      // Vapour-liquid K-values.
      {"PKVALUES",
       DescribeDeclaration<KZProc_PKVALUES>,
       {held, kReturnsDerivatives, {1, 1, 1, 1}, {0, 0, 1, 1, 1}, Repeat(4, 5), 0}},
      {"PKVALUESL",
       DescribeDeclaration<KZProc_PKVALUESL>,
       {none, kReturnsDerivatives | kAlwaysCall, {1, 1, 1, 0}, {0, 0, 0, 0, 1}, {4, 4, 4, 2, 4}, 0}},
      {"PKVALUESP_MOL",
       DescribeDeclaration<KZProc_PKVALUESP_MOL>,
       {held, 0, Repeat(1, 7), {0, 0, 1, 0, 1, 0, 1, 1}, Repeat(4, 8), 0}},
      // Key-component flashes.
      {"PFLASH3KC",
       DescribeDeclaration<KZProc_PFLASH3KC>,
       {held,
        kPresetOutputs,
        {1, 1, 1, 0, 0, 1},
        {0, 0, 1, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0},
        text({4, 4, 4, 5, 5, 5}, 8),
        100}},
      {"PFLASH3PHKC",
       DescribeDeclaration<KZProc_PFLASH3PHKC>,
       {held,
        kPresetOutputs,
        {1, 1, 1, 0, 0, 1},
        {0, 0, 1, 0, 0, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0},
        text({4, 4, 4, 5, 5, 5}, 9),
        100}},
      {"PFLASH3PVKC",
       DescribeDeclaration<KZProc_PFLASH3PVKC>,
       {held,
        kPresetOutputs,
        {1, 1, 1, 0, 0, 1},
        {0, 0, 1, 0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0},
        text({4, 4, 4, 5, 5, 5}, 8),
        100}},
      {"PFLASH3THKC",
       DescribeDeclaration<KZProc_PFLASH3THKC>,
       {held,
        kPresetOutputs,
        {1, 1, 1, 0, 0, 1},
        {0, 0, 1, 0, 0, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0},
        text({4, 4, 4, 5, 5, 5}, 9),
        0}},
      {"PFLASH3TVKC",
       DescribeDeclaration<KZProc_PFLASH3TVKC>,
       {held,
        kPresetOutputs,
        {1, 1, 1, 0, 0, 1},
        {0, 0, 1, 0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0},
        text({4, 4, 4, 5, 5, 5}, 8),
        100}},
      // Local-parameter flashes.
      {"PFLASH3KC_PAR",
       DescribeDeclaration<KZProc_PFLASH3KC_PAR>,
       {held, par, Join({parIsVar, {0, 1}}), Join({parDims, {0, 1}, Repeat(0, 3)}),
        Join({parTypes, {5, 5}, Repeat(4, 3)}), 25}},
      {"PFLASH3_PAR",
       DescribeDeclaration<KZProc_PFLASH3_PAR>,
       {held, par, parIsVar, Join({parDims, Repeat(0, 3)}), Join({parTypes, Repeat(4, 3)}), 0}},
      // Plain flashes.
      {"PFLASH3",
       DescribeDeclaration<KZProc_PFLASH3>,
       {held, kPresetOutputs, {1, 1, 1, 0}, {0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0}, text({4, 4, 4, 5}, 8), 100}},
      {"PFLASH3PH",
       DescribeDeclaration<KZProc_PFLASH3PH>,
       {held, kPresetOutputs, {1, 1, 1, 0}, {0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0}, text({4, 4, 4, 5}, 9), 100}},
      {"PFLASH3PV",
       DescribeDeclaration<KZProc_PFLASH3PV>,
       {held, kPresetOutputs, {1, 1, 1, 0}, {0, 0, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0}, text({4, 4, 4, 5}, 8), 100}},
      {"PFLASH3TH",
       DescribeDeclaration<KZProc_PFLASH3TH>,
       {held, kPresetOutputs, {1, 1, 1, 0}, {0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0}, text({4, 4, 4, 5}, 9), 0}},
      {"PFLASH3TV",
       DescribeDeclaration<KZProc_PFLASH3TV>,
       {held, kPresetOutputs, {1, 1, 1, 0}, {0, 0, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0}, text({4, 4, 4, 5}, 8), 100}},
      // Free-water K-values.
      {"PKVALUES_WAT",
       DescribeDeclaration<KZProc_PKVALUES_WAT>,
       {held, 0, {1, 1, 1, 1}, {0, 0, 1, 1, 0, 0}, Repeat(4, 6), 0}},
      {"PKVALUES_WATL",
       DescribeDeclaration<KZProc_PKVALUES_WATL>,
       {none, kReturnsDerivatives | kAlwaysCall, {1, 1, 1}, {0, 0, 0, 0}, Repeat(4, 4), 0}},
      {"PKVALUESP_WAT",
       DescribeDeclaration<KZProc_PKVALUESP_WAT>,
       {held, 0, Repeat(1, 7), {0, 0, 1, 0, 1, 0, 1, 0, 0}, Repeat(4, 9), 0}},
      // Polymer flashes: no options, not even a preset of the outputs.
      {"PFLASH3P_MOL",
       DescribeDeclaration<KZProc_PFLASH3P_MOL>,
       {held, 0, Repeat(1, 6), {0, 0, 1, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0}, Repeat(4, 14), 100}},
      {"PFLASH3PHP",
       DescribeDeclaration<KZProc_PFLASH3PHP>,
       {held, 0, Repeat(1, 6), {0, 0, 1, 0, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0}, Repeat(4, 15), 100}},
      {"PFLASH3PVP",
       DescribeDeclaration<KZProc_PFLASH3PVP>,
       {held, 0, Repeat(1, 6), {0, 0, 1, 0, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0}, Repeat(4, 14), 100}},
      {"PFLASH3TVP",
       DescribeDeclaration<KZProc_PFLASH3TVP>,
       {held, 0, Repeat(1, 6), {0, 0, 1, 0, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0}, Repeat(4, 14), 100}},
      // Liquid-liquid K-values.
      {"PKLLVALUES",
       DescribeDeclaration<KZProc_PKLLVALUES>,
       {held, kReturnsDerivatives, {1, 1, 1, 1}, {0, 0, 1, 1, 1}, Repeat(4, 5), 0}},
      {"PKLLVALUESL",
       DescribeDeclaration<KZProc_PKLLVALUESL>,
       {none, kReturnsDerivatives | kAlwaysCall, {1, 1}, {0, 0, 1}, Repeat(4, 3), 0}},
      {"PKLLVALUESP_MOL",
       DescribeDeclaration<KZProc_PKLLVALUESP_MOL>,
       {held, 0, Repeat(1, 7), {0, 0, 1, 0, 1, 0, 1, 1}, Repeat(4, 8), 0}},
      // Liquid-water K-values.
      {"PKLWVALUES", DescribeDeclaration<KZProc_PKLWVALUES>, {held, 0, {1, 1, 1}, {0, 0, 1, 0}, Repeat(4, 4), 0}},
      {"PKLWVALUEL",
       DescribeDeclaration<KZProc_PKLWVALUEL>,
       {none, kReturnsDerivatives | kAlwaysCall, {1, 1}, {0, 0, 0}, Repeat(4, 3), 0}},
      {"PKLWVALUESP",
       DescribeDeclaration<KZProc_PKLWVALUESP>,
       {held, 0, Repeat(1, 6), {0, 0, 1, 0, 1, 0, 0}, Repeat(4, 7), 0}},
  };
  // Guards the table itself: a row dropped by mistake would otherwise just go unchecked. Adding or
  // removing a row means changing this number too.
  ASSERT_EQ(rows.size(), 28u);
  ExpectRows(rows, list);
}

// A pressure-enthalpy key-component flash over two components, with the key
// components "0" and WATER.
TEST_F(Flash3, KeyComponentFlashHasNineOutputsAndPassesItsTextsByReference) {
  ProcCallModel m;
  auto& p = m.Variable("P", 2.0);
  auto& h = m.Variable("H", -0.3);
  std::vector<KZ_VarParam*> z = {&m.Variable("Z1", 0.4), &m.Variable("Z2", 0.6)};
  // The two texts and the keys are string parameters, so they reach the routine but add no columns
  // to the equations.
  auto& rigor = m.StringParameter("RIGOR", "FULL");
  auto& method = m.StringParameter("LIQIDMETHOD", "Density");
  std::vector<KZ_VarParam*> keys = {&m.StringParameter("KEYCOMPSA_0", ""), &m.StringParameter("KEYCOMPSA_W", "WATER")};
  // Outputs T, VF, Y(2), X1(2), X2(2), LF2, HV, HL1, HL2 with distinct values.
  std::vector<KZ_VarParam*> out;
  // The size is read before the element is added, so the values run from 10 for T to 21 for HL2.
  // Distinct values make a swapped output visible in the preset check and in the residuals.
  for (const char* name : {"T", "VF", "Y1", "Y2", "X11", "X12", "X21", "X22", "LF2", "HV", "HL1", "HL2"})
    out.push_back(&m.Variable(name, 10.0 + static_cast<double>(out.size())));
  // The arguments must be given in declaration order, inputs before outputs, since the declaration
  // assigns meaning by position. The order also fixes the word offsets and equation names checked
  // below.
  m.Call<KZProc_PFLASH3PHKC>(
      3, "Proc_flashPHKC", 4711, 0, CallerMode<KZProc_PFLASH3PHKC>::value,
      [&](KZProc_PFLASH3PHKC& c) {
        c.Argument(p);
        c.Argument(h);
        GiveArrayArgument(c, z);
        c.Argument(rigor);
        c.Argument(method);
        GiveArrayArgument(c, keys);
        c.Argument(*out[0]);
        c.Argument(*out[1]);
        // Y, X1 and X2 occupy out[2..3], out[4..5] and out[6..7]. Each range is half open, so from
        // = 6 ends before out[8], which is LF2 and starts the scalars of the next loop.
        for (size_t from : {2, 4, 6}) GiveArrayArgument(c, std::vector<KZ_VarParam*>(&out[from], &out[from + 2]));
        for (size_t k = 8; k < 12; ++k) c.Argument(*out[k]);
      },
      &m.List());
  ASSERT_TRUE(m.SetUp());
  // 3n + 6 equations; the texts are parameters, so P, H and Z give the non-zeros.
  EXPECT_EQ(m.equationCount, 12);
  // Each equation has one entry for its own output and one each for P, H, Z1 and Z2, which makes 5
  // entries and 60 in total.
  EXPECT_EQ(m.m_nonZeroCount, 12 * 5);
  // The first number in the brackets counts output arguments, and the second, present for arrays
  // only, counts elements. The two elements of Y are therefore 3_1 and 3_2, and the scalar LF2
  // after the three arrays is 6.
  EXPECT_EQ(EquationNames(m),
            (std::vector<std::string>{"Proc_flashPHKC[1]", "Proc_flashPHKC[2]", "Proc_flashPHKC[3_1]",
                                      "Proc_flashPHKC[3_2]", "Proc_flashPHKC[4_1]", "Proc_flashPHKC[4_2]",
                                      "Proc_flashPHKC[5_1]", "Proc_flashPHKC[5_2]", "Proc_flashPHKC[6]",
                                      "Proc_flashPHKC[7]", "Proc_flashPHKC[8]", "Proc_flashPHKC[9]"}));
  EXPECT_EQ(m.Equations()[0].block, m.m_firstBlock + 3);
  EXPECT_EQ(m.Held<KZProc_PFLASH3PHKC>().Mode(), 100);

  // One residual per equation. The index is passed by reference and moves on as entries are
  // written, so it has to be set back to 0 before every request that reuses the buffer.
  std::vector<double> r(12);
  int index = 0;
  ASSERT_EQ(m.ProcedureCalls().Residuals(r.data(), index), 0);
  ASSERT_EQ(qtr.Calls(), 1);
  const StandInCall& call = qtr.Last();
  // P, H, Z in words, RIGOR and LIQIDMETHOD 5 words each, two key-component
  // fields, then the outputs one word per element; offsets from 1.
  EXPECT_EQ(std::vector<int>(call.offsets, call.offsets + call.offsetCount),
            (std::vector<int>{1, 2, 3, 5, 10, 15, 25, 26, 27, 29, 31, 33, 34, 35, 36}));
  // One size per array argument, in call order: Z, the key components, Y, X1 and X2. Scalars have
  // no entry.
  EXPECT_EQ(std::vector<int>(call.dims, call.dims + call.dimCount), (std::vector<int>{2, 2, 2, 2, 2}));
  ASSERT_EQ(call.textCount, 4);
  EXPECT_STREQ(call.texts[0], "FULL");
  EXPECT_STREQ(call.texts[1], "Density");
  EXPECT_STREQ(call.texts[2], "");
  EXPECT_STREQ(call.texts[3], "WATER");
  // The second key field starts at word 20 counted from 1, so 19 whole words of 8 bytes come
  // before it. Its text is filled up to 40 characters with blanks, not ended by a null character.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(call.buffer) + 8 * 19, 40), "WATER" + std::string(35, ' '));
  // The outputs' current values are preset in their words.
  for (int j = 0; j < 12; ++j) EXPECT_EQ(call.buffer[24 + j], 10.0 + j) << "output word " << j;
  const std::vector<double> x = {2.0, -0.3, 0.4, 0.6, 0, 0, 0, 0};
  // A residual is the output's current value less the value the routine computes, so it would be
  // zero at the solution.
  for (int k = 0; k < 12; ++k) EXPECT_NEAR(r[k], out[k]->Real() - Generic(k, x), 1e-12) << "equation " << k;

  // Unchanged inputs reuse the call; a changed text reaches the routine.
  index = 0;
  m.ProcedureCalls().Residuals(r.data(), index);
  EXPECT_EQ(qtr.Calls(), 1);
  // No numeric input changes here, so a second call can only come from the text being part of the
  // comparison with the previous inputs.
  method.AssignUser(YWValue("Key components"));
  index = 0;
  ASSERT_EQ(m.ProcedureCalls().Residuals(r.data(), index), 0);
  ASSERT_EQ(qtr.Calls(), 2);
  EXPECT_STREQ(qtr.Last().texts[1], "Key components");
}

// The local-parameter flash with key components over two components and no
// key component but "0"; the vapour density is a parameter.
struct LocalParameterFlash {
  ProcCallModel m;
  std::vector<KZ_VarParam*> in;  // the 25 real input elements, in call order
  KZ_STRINGPARAMETER& method = m.StringParameter("LIQIDMETHOD", "Density");
  KZ_STRINGPARAMETER& key = m.StringParameter("KEYCOMPSA_0", "");
  std::vector<KZ_VarParam*> out = {&m.Variable("DSID", 7.0), &m.Variable("LOCK1", 0.5), &m.Variable("LOCK2", 0.25)};

  // Creates the 25 real elements, gives them with the damping literal, the texts and the three
  // outputs, and registers the call. SetUp is left to the test.
  explicit LocalParameterFlash(int damping) {
    const char* names[] = {"T",      "P",     "X1a",   "X1b",  "X2a",  "X2b",  "Ya",  "Yb", "LF1",
                           "LF2",    "K1a",   "K1b",   "K2a",  "K2b",  "HL1",  "HL2", "HV", "RHOML1",
                           "RHOML2", "RHOL1", "RHOL2", "RHOV", "MWL1", "MWL2", "MWV"};
    for (const char* name : names) {
      // Values rise in steps of 0.1, from 0.1 for T to 2.5 for MWV, so that misplaced elements
      // show up in a comparison of the whole vector.
      const double value = 0.1 * static_cast<double>(in.size() + 1);
      // The cast gives both branches of the conditional the common base pointer type. RHOV is
      // element 21 counted from 0, and the write-back test relies on that position to tell the
      // parameter from the variables.
      in.push_back(std::string(name) == "RHOV" ? static_cast<KZ_VarParam*>(&m.RealParameter(name, value))
                                               : &m.Variable(name, value));
    }
    m.Call<KZProc_PFLASH3KC_PAR>(
        3, "Loc_flash3_par", 4712, 1, CallerMode<KZProc_PFLASH3KC_PAR>::value,
        [this, damping](KZProc_PFLASH3KC_PAR& c) {
          size_t e = 0;
          // The nine leading arguments in declaration order, 0 for a scalar and 1 for an array
          // over two components. They use up 4 + 5 * 2 = 14 elements, and the loop after them
          // gives the remaining 11 as scalars.
          for (int dims : {0, 0, 1, 1, 1, 0, 0, 1, 1}) {
            if (dims == 0) {
              c.Argument(*in[e++]);
              continue;
            }
            // An array argument is opened without a value, then given its size, then its elements.
            // The size must agree with the number of elements that follow.
            c.Argument();
            c.SetDimensionSize(2);
            c.Element(*in[e++]);
            c.Element(*in[e++]);
          }
          while (e < in.size()) c.Argument(*in[e++]);
          c.Argument(damping);
          c.Argument(method);
          c.Argument();
          // The key list has its own size of 1, independent of the two components of the
          // composition arrays.
          c.SetDimensionSize(1);
          c.Element(key);
          for (KZ_VarParam* o : out) c.Argument(*o);
        },
        &m.List());
  }
  KZProc_PFLASH3KC_PAR& Held() { return m.Held<KZProc_PFLASH3KC_PAR>(); }
  // Takes the current values as a copy, so that a snapshot made before a call can be compared with
  // the state after it.
  std::vector<double> Values() const {
    std::vector<double> x;
    for (KZ_VarParam* v : in) x.push_back(v->Real());
    return x;
  }
};

TEST_F(Flash3, LocalParameterFlashPreAndPostCallsAndWritesBackItsState) {
  LocalParameterFlash f(1);
  ASSERT_TRUE(f.m.SetUp());
  EXPECT_EQ(EquationNames(f.m),
            (std::vector<std::string>{"Loc_flash3_par[1]", "Loc_flash3_par[2]", "Loc_flash3_par[3]"}));
  // 24 of the 25 reals are variables, and each equation adds its own output: 3 * 25 = 75. The
  // damping literal, the method and the key text add nothing.
  EXPECT_EQ(f.m.m_nonZeroCount, 3 * (24 + 1)) << "every real input but the vapour density";
  EXPECT_EQ(ProcedureEntries("Equation").back().c, 1) << "the flag of the local-parameter call";
  EXPECT_EQ(f.Held().Mode(), 25);
  quillset.WriteInputs(true);

  // Pre-call: once, from the preset handle and lock values, and nothing written back.
  const std::vector<double> before = f.Values();
  ASSERT_EQ(f.Held().Precall(true), 0);
  ASSERT_EQ(quillset.Calls(), 1);
  const StandInCall& pre = quillset.Last();
  EXPECT_EQ(pre.callType, KZ_ProcedureType::CallPre);
  EXPECT_EQ(pre.form, 14);
  // There are 23 input arguments: 20 real ones, damping, method and key list. Entry 23 counted
  // from 0 is thus the first output, and subtracting 1 turns the offset, which counts from 1, into
  // a buffer index.
  const int outputWord = pre.offsets[23] - 1;
  EXPECT_EQ(std::vector<double>(pre.buffer + outputWord, pre.buffer + outputWord + 3),
            (std::vector<double>{7.0, 0.5, 0.25}));
  EXPECT_EQ(f.Values(), before);
  // The repeated request reports success without reaching the routine, so the count stays at 1.
  EXPECT_EQ(f.Held().Precall(true), 0);
  EXPECT_EQ(quillset.Calls(), 1) << "a pre-call right after a pre-call";

  // Residual call: the damping literal and both texts reach the routine; the
  // routine's new state comes back into the solver variables only.
  std::vector<double> r(3);
  int index = 0;
  ASSERT_EQ(f.Held().Residuals(r.data(), index), 0);
  ASSERT_EQ(quillset.Calls(), 2);
  const StandInCall& call = quillset.Last();
  EXPECT_EQ(call.callType, KZ_ProcedureType::CallResiduals);
  // The expected inputs are the values from before the call, because the variables have been
  // changed by the time they are checked. Damping follows as 1.0, then one 0.0 each for the method
  // and the key text, giving 28 entries.
  std::vector<double> x = before;
  x.insert(x.end(), {1.0, 0.0, 0.0});
  EXPECT_EQ(std::vector<double>(call.inputs, call.inputs + call.inputCount), x);
  ASSERT_EQ(call.textCount, 2);
  EXPECT_STREQ(call.texts[0], "Density");
  EXPECT_STREQ(call.texts[1], "");
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(r[k], f.out[k]->Real() - Generic(k, x), 1e-12) << "equation " << k;
  for (size_t e = 0; e < f.in.size(); ++e) {
    const bool parameter = e == 21;
    EXPECT_DOUBLE_EQ(f.in[e]->Real(), before[e] + (parameter ? 0.0 : 1.0)) << "input element " << e;
  }
  EXPECT_STREQ(f.method.v(), "Density") << "the identification method is never written back";
  EXPECT_STREQ(f.key.v(), "") << "a key-component text is no solver variable";

  // Post-call: once, and nothing written back.
  const std::vector<double> after = f.Values();
  ASSERT_EQ(f.Held().Postcall(true), 0);
  ASSERT_EQ(quillset.Calls(), 3);
  EXPECT_EQ(quillset.Last().callType, KZ_ProcedureType::CallPost);
  EXPECT_EQ(f.Held().Postcall(true), 0);
  EXPECT_EQ(quillset.Calls(), 3) << "a post-call right after a post-call";
  EXPECT_EQ(f.Values(), after);

  // AlwaysCall: unchanged inputs still reach the routine.
  quillset.WriteInputs(false);
  index = 0;
  f.Held().Residuals(r.data(), index);
  index = 0;
  f.Held().Residuals(r.data(), index);
  EXPECT_EQ(quillset.Calls(), 5);
}

TEST_F(Flash3, LocalParameterFlashMakesNoPostCallBeforeAnyCall) {
  LocalParameterFlash f(0);
  ASSERT_TRUE(f.m.SetUp());
  // With no earlier call there is nothing to close, so the post-call returns success and does not
  // reach the routine. The pre-call that follows shows that the same object can still make calls.
  EXPECT_EQ(f.Held().Postcall(true), 0);
  EXPECT_EQ(quillset.Calls(), 0);
  ASSERT_EQ(f.Held().Precall(true), 0);
  ASSERT_EQ(quillset.Calls(), 1);
  // Index 25 is the first place after the 25 real elements, where the integer damping argument
  // appears as a double.
  EXPECT_EQ(quillset.Last().inputs[25], 0.0) << "damping off";
}

// K-values over three components: the rigorous form with its derivatives and
// the local form for the second liquid, which calls its routine every time.
TEST_F(Flash3, KValueArrayOutputRunsOverTheComponentList) {
  ProcCallModel m;
  auto& t = m.Variable("T", 50.0);
  auto& p = m.Variable("P", 1.5);
  auto& dsid = m.Variable("DSID", 3.0);
  std::vector<KZ_VarParam*> x1, y, k1, k2;
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    // Gives X1 as 0.2, 0.4, 0.6 and Y as 0.2, 0.3, 0.4, the last six entries of the expected input
    // vector further down.
    x1.push_back(&m.Variable(("X1_" + n).c_str(), 0.2 * (i + 1)));
    y.push_back(&m.Variable(("Y_" + n).c_str(), 0.1 * (i + 2)));
    k1.push_back(&m.Variable(("K1_" + n).c_str(), 1.0 + i));
    k2.push_back(&m.Variable(("K2_" + n).c_str(), 2.0 + i));
  }
  m.Call<KZProc_PKVALUES>(
      3, "Rig_kvalues1", 4713, 0, CallerMode<KZProc_PKVALUES>::value,
      [&](KZProc_PKVALUES& c) {
        c.Argument(t);
        c.Argument(p);
        GiveArrayArgument(c, x1);
        GiveArrayArgument(c, y);
        GiveArrayArgument(c, k1);
      },
      &m.List());
  // No component list is passed here, unlike in the call above, so the three equations come from
  // the size of the K array itself. The liquid number is given as an integer literal.
  m.Call<KZProc_PKVALUESL>(3, "Loc_kvalues2", 4714, 0, CallerMode<KZProc_PKVALUESL>::value, [&](KZProc_PKVALUESL& c) {
    c.Argument(t);
    c.Argument(p);
    c.Argument(dsid);
    c.Argument(2);
    GiveArrayArgument(c, k2);
  });
  ASSERT_TRUE(m.SetUp());
  EXPECT_EQ(EquationNames(m),
            (std::vector<std::string>{"Rig_kvalues1[1_1]", "Rig_kvalues1[1_2]", "Rig_kvalues1[1_3]",
                                      "Loc_kvalues2[1_1]", "Loc_kvalues2[1_2]", "Loc_kvalues2[1_3]"}));
  // A rigorous row has its own K, T, P, three X1 and three Y, which is 9 entries. A local row has
  // its own K, T, P and DSID, which is 4, as the literal liquid number is not a variable. Together
  // that makes 27 + 12 = 39.
  EXPECT_EQ(m.m_nonZeroCount, 3 * (2 * 3 + 3) + 3 * 4);

  // Calls are held in the order they were added, so 0 is the rigorous form and 1 the local one.
  auto& rigorous = m.Held<KZProc_PKVALUES>(0);
  auto& local = m.Held<KZProc_PKVALUESL>(1);
  std::vector<double> r(3);
  int index = 0;
  // Drops the entries made during setup, so that the count of BeginPropertiesCall covers the
  // residual request alone.
  Journal::Clear();
  ASSERT_EQ(rigorous.Residuals(r.data(), index), 0);
  ASSERT_EQ(qtr.Calls(), 1);
  // The residual request already asks for derivatives, because the declaration says the routine
  // returns them. The Jacobian check below depends on this, since it expects no further call.
  EXPECT_EQ(qtr.Last().callType, KZ_ProcedureType::CallDerivatives);
  EXPECT_EQ(ProcedureEntries("BeginPropertiesCall").size(), 1u);
  const std::vector<double> x = {50.0, 1.5, 0.2, 0.4, 0.6, 0.2, 0.3, 0.4};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(r[i], k1[i]->Real() - Generic(i, x), 1e-12) << "component " << i;
  // Each row: 1 for its K element, then the negated routine derivatives.
  std::vector<double> jac(3 * 9);
  index = 0;
  ASSERT_EQ(rigorous.Jacobian(jac.data(), index), 0);
  EXPECT_EQ(index, 27);
  EXPECT_EQ(qtr.Calls(), 1) << "derivatives came with the residual call";
  for (int i = 0; i < 3; ++i) {
    // Entries are stored row by row, 9 to a row, with the output's own entry first. Row i starts
    // at 9 * i and the derivative for input j is at 9 * i + 1 + j. The minus sign follows from the
    // residual being K less the routine's value.
    EXPECT_EQ(jac[9 * i], 1.0);
    for (int j = 0; j < 8; ++j)
      EXPECT_NEAR(jac[9 * i + 1 + j], -GenericDerivative(i, j, x[j]), 1e-12) << "row " << i << " column " << j;
  }

  // The local form: T, P, DSID and the liquid number; no component list.
  Journal::Clear();
  // Both requests use the same inputs. The rigorous form would answer the second from its stored
  // result, while here the count has to reach 2.
  index = 0;
  ASSERT_EQ(local.Residuals(r.data(), index), 0);
  index = 0;
  ASSERT_EQ(local.Residuals(r.data(), index), 0);
  EXPECT_EQ(quillset.Calls(), 2) << "the local form calls on every request";
  EXPECT_TRUE(ProcedureEntries("BeginPropertiesCall").empty());
  const StandInCall& call = quillset.Last();
  EXPECT_EQ(call.outputElements, 3);
  // The integer liquid number 2 arrives as 2.0 in the last place, after T, P and DSID.
  const std::vector<double> xl = {50.0, 1.5, 3.0, 2.0};
  EXPECT_EQ(std::vector<double>(call.inputs, call.inputs + call.inputCount), xl);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(r[i], k2[i]->Real() - Generic(i, xl), 1e-12) << "component " << i;
}

}  // namespace
