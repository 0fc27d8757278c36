// Argument registration, buffer layout and packing of procedure declarations.
#include <cmath>
#include <cstring>

#include "support/procedure_calls.h"

namespace {

// The twelve inputs and three outputs of a PMANW call on `m`.
void ManwArguments(KZProc_PMANW& call, ProcCallModel& m) {
  call.Argument("mode");
  call.Argument(*static_cast<KZ_VarParam*>(m.FindProperty("NAME")));
  for (int i = 0; i < 9; ++i) {
    std::string name = "R" + std::to_string(i);
    call.Argument(*static_cast<KZ_VarParam*>(m.FindProperty(name.c_str())));
  }
  call.Argument("units");
  for (const char* out : {"O1", "O2", "O3"}) call.Argument(*static_cast<KZ_VarParam*>(m.FindProperty(out)));
}

void ManwMembers(ProcCallModel& m) {
  m.StringParameter("NAME", "pump");
  for (int i = 0; i < 9; ++i) {
    std::string name = "R" + std::to_string(i);
    if (i < 6)
      m.Variable(name.c_str(), 1.0 + i);
    else
      m.RealParameter(name.c_str(), 1.0 + i);
  }
  for (const char* out : {"O1", "O2", "O3"}) m.Variable(out, 0.0);
}

using Layout = ProcedureTest;

TEST_F(Layout, ManwTakesFiveWordsPerTextAndOnePerReal) {
  ProcCallModel m;
  ManwMembers(m);
  KZProc_PMANW call(false, 0);
  ManwArguments(call, m);
  call.LastArgument();
  EXPECT_EQ(WordOffsets(call), (std::vector<int>{0, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 24, 25, 26}));
  EXPECT_EQ(call.OutputWord(), 24);
  EXPECT_EQ(call.BufferWords(), 27);
  // The routine receives the offsets from 1 in the F convention.
  EXPECT_EQ(call.GetOffsets(0)[0], 1);
  EXPECT_EQ(call.GetOffsets(12)[0], 25);
}

TEST_F(Layout, PrbsAndSolutionMode) {
  ProcCallModel m;
  KZProc_PPRBS prbs(false, 0);
  auto args = [&](KZProc_PPRBS& c) {
    c.Argument("signal");
    for (int i = 0; i < 5; ++i) c.Argument(1.0 * i);
    c.Argument(m.Variable("Y", 0.0));
  };
  args(prbs);
  prbs.LastArgument();
  EXPECT_EQ(WordOffsets(prbs), (std::vector<int>{0, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(prbs.OutputWord(), 10);
  EXPECT_EQ(prbs.BufferWords(), 11);

  // No inputs: the first argument is already the output.
  KZProc_PSOLMODE solmode(false, 0);
  solmode.Argument(m.Variable("SOLMODE", 0.0));
  solmode.LastArgument();
  EXPECT_EQ(solmode.GetOffset(0), 0);
  EXPECT_EQ(solmode.InputDimCount(), 0);
  EXPECT_EQ(solmode.BufferWords(), 1);
  EXPECT_FALSE(KZProc_PSOLMODE::IsVariableInput(0));
}

TEST_F(Layout, CompositionArraysTakeOneWordPerComponent) {
  struct Case {
    int components;
    std::vector<int> offsets;
    int words;
  };
  for (const Case& c : {Case{4, {0, 1, 2, 6}, 7}, Case{1, {0, 1, 2, 3}, 4}}) {
    ProcCallModel m;
    KZProc_PPH call(false, 0, &m.List());
    call.Argument(m.Variable("T", 300.0));
    call.Argument(m.Variable("P", 1.0));
    call.Argument();
    call.SetDimensionSize(c.components);
    for (int i = 0; i < c.components; ++i) call.Element(m.Variable(("Z" + std::to_string(i)).c_str(), 0.25));
    call.Argument(m.Variable("PH", 7.0));
    call.LastArgument();
    EXPECT_EQ(WordOffsets(call), c.offsets) << c.components << " components";
    EXPECT_EQ(call.BufferWords(), c.words);
    EXPECT_EQ(call.OutputWord(), c.words - 1);
  }
}

// Text arrays in the C convention start with one pointer slot per element,
// as wide as a pointer, rounded up to whole 8-byte words (2 words for 3
// elements on a 32-bit platform, 3 here), then the 40-character fields.
TEST_F(Layout, CTextArrayHasPointerSlotsAtItsFields) {
  constexpr int kPointer = sizeof(const char*);
  constexpr int kSlotWords = (3 * kPointer + 7) / 8;
  ProcCallModel m;
  KZ_VarParam* texts[] = {&m.StringParameter("A", "A"), &m.StringParameter("B", "B"), &m.StringParameter("C", "C")};
  auto& out = m.Variable("OUT", 0.0);
  KZProc_TSTCTEXT call(false, 0);
  auto args = [&](KZProc_TSTCTEXT& c) {
    c.Argument();
    c.SetDimensionSize(3);
    for (KZ_VarParam* text : texts) c.Element(*text);
    c.Argument(2.5);
    c.Argument("scalar");
    c.Argument(out);
  };
  args(call);
  call.LastArgument();
  args(call);
  call.LastArgument();
  EXPECT_EQ(WordOffsets(call), (std::vector<int>{0, kSlotWords + 15, kSlotWords + 16, kSlotWords + 21}));
  EXPECT_EQ(call.GetOffsets(1)[0], kSlotWords + 15) << "offsets from 0 in the C convention";
  const char* fields = reinterpret_cast<const char*>(call.m_buffer + kSlotWords);
  for (int k = 0; k < 3; ++k) {
    const char* slot;
    std::memcpy(&slot, reinterpret_cast<const char*>(call.m_buffer) + kPointer * k, sizeof slot);
    EXPECT_EQ(slot, fields + 40 * k) << "slot " << k;
  }
  // The routine reads the texts through the slots.
  std::vector<double> values(1);
  int index = 0;
  ASSERT_GE(call.Residuals(values.data(), index), 0);
  const StandInCall& seen = tavrelo.Last();
  ASSERT_EQ(seen.textCount, 4);
  EXPECT_STREQ(seen.texts[0], "A");
  EXPECT_STREQ(seen.texts[2], "C");
  EXPECT_STREQ(seen.texts[3], "scalar");
}

// A TSTARRAYS call: an integer, the 2 x 3 array X(i, j) = 10 i + j, a text and
// a real; out a scalar and a 2-element array.
struct ArraysModel {
  ProcCallModel m;
  std::vector<KZ_VarParam*> x;  // X(i, j), the first index fastest
  KZ_REALVARIABLE& s = m.Variable("S", 0.0);
  KZ_REALVARIABLE& v1 = m.Variable("V1", 0.0);
  KZ_REALVARIABLE& v2 = m.Variable("V2", 0.0);
  ArraysModel() {
    for (int j = 1; j <= 3; ++j)
      for (int i = 1; i <= 2; ++i)
        x.push_back(&m.Variable(("X" + std::to_string(i) + std::to_string(j)).c_str(), 10.0 * i + j));
  }
  // Both walks over the argument list, with the first `columns` of X.
  template <class Integer>
  void Register(KZProc_TSTARRAYS& call, Integer&& integer, const char* text, double real, int columns = 3) {
    for (int walk = 0; walk < 2; ++walk) {
      call.Argument(integer);
      call.Argument();
      call.SetDimensionSize(2);
      call.SetDimensionSize(columns);
      for (int e = 0; e < 2 * columns; ++e) call.Element(*x[e]);
      call.Argument(text);
      call.Argument(real);
      call.Argument(s);
      call.Argument();
      call.SetDimensionSize(2);
      call.Element(v1);
      call.Element(v2);
      call.LastArgument();
    }
  }
};

// A 2 x 3 array records its sizes in order and passes its elements in the
// order registered, the first index fastest.
TEST_F(Layout, TwoDimensionalArrayKeepsRegistrationOrder) {
  ArraysModel arrays;
  KZProc_TSTARRAYS call(false, 0);
  KZ_IntegerSetIter integers(KZ_IntSetValue(7, 9));
  integers.Next();
  arrays.Register(call, integers, "label", 0.5);  // a loop index's current value
  EXPECT_EQ(call.InputDimCount(), 2);
  EXPECT_EQ(call.DimSizes()[0], 2);
  EXPECT_EQ(call.DimSizes()[1], 3);
  EXPECT_EQ(call.DimSizes()[2], 2);
  // integer (1 word), 6 reals, a text field, a real; then 1 + 2 outputs.
  EXPECT_EQ(WordOffsets(call), (std::vector<int>{0, 1, 7, 12, 13, 14}));

  std::vector<double> values(3);
  int index = 0;
  ASSERT_GE(call.Residuals(values.data(), index), 0);
  const StandInCall& seen = tavrelo.Last();
  ASSERT_EQ(seen.inputCount, 9);
  EXPECT_EQ(std::vector<double>(seen.inputs, seen.inputs + 9),
            (std::vector<double>{7, 11, 21, 12, 22, 13, 23, 0, 0.5}));
  EXPECT_EQ(std::vector<int>(seen.dims, seen.dims + seen.dimCount), (std::vector<int>{2, 3, 2}));
  EXPECT_EQ(seen.inputDimCount, 2);
  EXPECT_STREQ(seen.texts[0], "label");
}

// A copy and an assigned object take the constants, by-reference marks,
// sizes and offsets of their source, so the routine receives from them what it
// receives from the source; each obtains and frees its own work arrays.
TEST_F(Layout, CopiesAndAssignmentsCallTheRoutineWithTheSourcesArguments) {
  ArraysModel arrays;
  std::vector<KZ_VarParam*>& x = arrays.x;
  const long live = host_test::LiveBlocks();
  {
    KZProc_TSTARRAYS source(false, 0);
    arrays.Register(source, 7, "label", 0.5);
    std::vector<double> rows(3 * 7);
    int index = 0;
    ASSERT_EQ(source.Jacobian(rows.data(), index), 0);  // the source holds work arrays

    // Another layout with work arrays of its own, then assigned the source.
    KZProc_TSTARRAYS assigned(false, 0);
    arrays.Register(assigned, 9, "other", 0.25, 1);
    index = 0;
    ASSERT_EQ(assigned.Jacobian(rows.data(), index), 0);
    assigned = source;
    KZProc_TSTARRAYS& same = assigned;
    assigned = same;
    KZProc_TSTARRAYS copy(source);

    for (KZProc_TSTARRAYS* call : {&copy, &assigned}) {
      SCOPED_TRACE(call == &copy ? "copy" : "assigned");
      EXPECT_EQ(call->GetIntegerArg(0), 7);
      EXPECT_STREQ(call->GetStringArg(2), "label");
      EXPECT_EQ(call->GetRealArg(3), 0.5);
      std::vector<bool> byReference;
      for (int a = 0; a < KZProc_TSTARRAYS::TotalArgs(); ++a) byReference.push_back(call->ByReference(a));
      EXPECT_EQ(byReference, (std::vector<bool>{false, true, false, false, true, true}));
      EXPECT_EQ(std::vector<int>(call->DimSizes(), call->DimSizes() + 3), (std::vector<int>{2, 3, 2}));
      EXPECT_EQ(call->InputDimCount(), 2);
      EXPECT_EQ(WordOffsets(*call), (std::vector<int>{0, 1, 7, 12, 13, 14}));
      EXPECT_TRUE(call->JacobianStale()) << "no derivatives are taken over";

      // A new point: the routine receives the source's constants and elements.
      x[0]->SetCurrentValue(x[0]->Real() + 1.0);
      std::vector<double> values(3);
      index = 0;
      const int calls = tavrelo.Calls();
      ASSERT_EQ(call->Residuals(values.data(), index), 0);
      ASSERT_EQ(tavrelo.Calls(), calls + 1);
      const StandInCall& seen = tavrelo.Last();
      EXPECT_EQ(std::vector<double>(seen.inputs, seen.inputs + seen.inputCount),
                (std::vector<double>{7, x[0]->Real(), 21, 12, 22, 13, 23, 0, 0.5}));
      ASSERT_EQ(seen.textCount, 1);
      EXPECT_STREQ(seen.texts[0], "label");
      EXPECT_EQ(std::vector<int>(seen.dims, seen.dims + seen.dimCount), (std::vector<int>{2, 3, 2}));
      index = 0;
      EXPECT_EQ(call->Jacobian(rows.data(), index), 0);
      EXPECT_EQ(index, 3 * 7);
    }
  }
  EXPECT_EQ(host_test::LiveBlocks(), live) << "each object freed its own blocks, the assigned one those it replaced";
}

TEST_F(Layout, CountingPassCountsWithoutStorage) {
  ProcCallModel m;
  ManwMembers(m);
  KZProc_PMANW counting(true, 0);
  ManwArguments(counting, m);
  EXPECT_EQ(counting.m_solverInputCount, 6);
  EXPECT_EQ(counting.m_inputVarCount, 10);
  EXPECT_EQ(counting.m_inputElementCount, 12);
  EXPECT_EQ(counting.m_outputElementCount, 3);
  EXPECT_EQ(counting.m_buffer, nullptr);
  EXPECT_EQ(counting.m_variables, nullptr);
  EXPECT_TRUE(counting.Counting());

  // The expression object ends its recording walk on the same counts.
  KZProc_PMANW recording(false, 0);
  ManwArguments(recording, m);
  recording.LastArgument();
  ManwArguments(recording, m);
  recording.LastArgument();
  EXPECT_EQ(recording.m_solverInputCount, 6);
  EXPECT_EQ(recording.m_inputVarCount, 10);
  EXPECT_EQ(recording.m_inputElementCount, 12);
  EXPECT_EQ(recording.m_outputElementCount, 3);
  EXPECT_EQ(recording.m_outputCount, 3);
  EXPECT_EQ(recording.OutputVar(0), m.FindProperty("O1"));
  EXPECT_EQ(recording.OutputVar(3), nullptr);
}

// A walk that registers more than the declaration has is ignored past its
// end, not written out of bounds.
TEST_F(Layout, RegistrationBeyondTheDeclarationIsIgnored) {
  ProcCallModel m;
  KZProc_PCOPY1 call(false, 0);
  KZ_VarParam& x = m.Variable("X", 1.0);
  KZ_VarParam& y = m.Variable("Y", 0.0);
  call.Argument(x);
  call.Argument(y);
  call.Argument(x);
  call.SetDimensionSize(4);
  call.LastArgument();
  for (KZ_VarParam* v : {&x, &y, &x}) call.Argument(*v);
  call.LastArgument();
  EXPECT_EQ(call.BufferWords(), 2);
  EXPECT_EQ(call.OutputVar(0), &y);
}

TEST_F(Layout, PackingChangesOnlyOnADifferentValue) {
  ProcCallModel m;
  auto& x = m.Variable("X", 0.0);
  auto& y = m.Variable("Y", 0.0);
  KZProc_PCOPY1 call(false, 0);
  for (int walk = 0; walk < 2; ++walk) {
    call.Argument(x);
    call.Argument(y);
    call.LastArgument();
  }
  auto packs = [&](double value) {
    x.SetCurrentValue(value);
    call.m_inputsChanged = false;
    call.PackInputVars();
    return call.m_inputsChanged;
  };
  EXPECT_FALSE(packs(0.0)) << "the buffer starts at 0";
  EXPECT_FALSE(packs(-0.0)) << "0 and -0 are equal";
  EXPECT_TRUE(packs(2.0));
  EXPECT_FALSE(packs(2.0));
  EXPECT_TRUE(packs(std::nan("")));
  EXPECT_TRUE(packs(std::nan(""))) << "a NaN differs every time";
}

TEST_F(Layout, PackingAnIntegerLeavesTheUpperHalfOfItsWord) {
  ProcCallModel m;
  auto& n = m.IntegerParameter("N", 0x12345678);
  auto& s = m.Variable("S", 0.0);
  KZProc_TSTARRAYS call(false, 0);
  auto args = [&](KZProc_TSTARRAYS& c) {
    c.Argument(n);
    c.Argument();
    c.SetDimensionSize(0);
    c.SetDimensionSize(3);
    c.Argument("t");
    c.Argument(0.0);
    c.Argument(s);
    c.Argument();
    c.SetDimensionSize(0);
  };
  args(call);
  call.LastArgument();
  args(call);
  call.LastArgument();
  EXPECT_EQ(call.GetOffset(1), 1);
  EXPECT_EQ(call.GetOffset(2), 1) << "an empty array takes no word";
  unsigned char* word = reinterpret_cast<unsigned char*>(call.m_buffer);
  std::memset(word, 0xAB, 8);
  call.PackInputVars();
  int32_t packed;
  std::memcpy(&packed, word, 4);
  EXPECT_EQ(packed, 0x12345678);
  for (int b = 4; b < 8; ++b) EXPECT_EQ(word[b], 0xAB) << "byte " << b;
}

}  // namespace
