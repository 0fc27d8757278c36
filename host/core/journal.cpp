#include "kz_journal.h"

#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "kz_diagnostic.h"
#include "kz_object.h"
#include "text_pool.h"

namespace {
// How an entry's value is kept: in the record itself, or in a detail.
enum class ValueForm : std::uint8_t { kNone, kInteger, kReal, kText, kDetail };

// One entry as kept, in 16 bytes. Its owner is kept once for each run of
// entries it owns (entries come in runs of one owner's), and its object by
// the journal's name for it. An entry whose value stands in line has no
// object; one with both, or with what else few entries carry, keeps them in
// a detail.
struct Record {
  std::uint32_t word = 0;  // by form: the object's name; the integer; the place of the real or text, or of the detail
  std::int32_t a = 0, b = 0;
  std::uint8_t kind = 0;
  ValueForm form = ValueForm::kNone;
  std::int16_t c = 0;
};
static_assert(sizeof(Record) == 16);

// Items in blocks of a fixed size: a long journal grows a block at a time,
// without moving what it holds or keeping room for as much again. A block is
// taken as bare room and each item made as it is added: the first entries of
// a process pay for the room, not for a block of empty items.
template <class Item, std::size_t kBlock>
class Blocks {
 public:
  Blocks() = default;
  Blocks(const Blocks&) = delete;
  Blocks& operator=(const Blocks&) = delete;
  ~Blocks() { clear(); }
  void push_back(Item item) {
    if (size_ == blocks_.size() * kBlock) blocks_.push_back(std::make_unique_for_overwrite<Room[]>(kBlock));
    new (blocks_[size_ / kBlock][size_ % kBlock].bytes) Item(std::move(item));
    ++size_;
  }
  Item& operator[](std::size_t i) { return *At(i); }
  const Item& operator[](std::size_t i) const { return *At(i); }
  std::size_t size() const { return size_; }
  // Keeps the first block, as a vector keeps its room: a journal cleared
  // before each set-up does not take a new block, and touch its memory
  // afresh, every time.
  void clear() {
    if constexpr (!std::is_trivially_destructible_v<Item>)
      for (std::size_t i = 0; i < size_; ++i) At(i)->~Item();
    blocks_.resize(std::min<std::size_t>(blocks_.size(), 1));
    size_ = 0;
  }

 private:
  struct Room {
    alignas(Item) unsigned char bytes[sizeof(Item)];
  };
  Item* At(std::size_t i) const { return std::launder(reinterpret_cast<Item*>(blocks_[i / kBlock][i % kBlock].bytes)); }
  std::vector<std::unique_ptr<Room[]>> blocks_;
  std::size_t size_ = 0;
};
using Records = Blocks<Record, std::size_t{1} << 16>;

// What few entries carry. Texts are kept by their numbers in the host's pool
// (0 is the empty text): many entries name the same member names and
// descriptions.
constexpr std::uint32_t kNoDescription = UINT32_MAX;
struct Detail {
  std::uint32_t object = 0;
  int c = 0;
  std::uint32_t name = 0, text = 0, description = kNoDescription;
  YWValue value;
  int valueKind = -1, context = 0, level = 0, ordinal = 0;
};

// The entries from `first` on, up to the next run, are `owner`'s; the
// owner's run before this one is `previous` (kNoRun for its first).
constexpr std::uint32_t kNoRun = UINT32_MAX;
struct OwnerRun {
  std::size_t first;
  std::uint32_t owner;
  std::uint32_t previous = kNoRun;
};

// The object a name was given to, the object's number among all made, once
// the name is retired the path the object had then (kHeld while the object
// holds the name, kPathLost where no path was kept), and where its tally is
// once it owns an entry.
constexpr std::uint32_t kHeld = UINT32_MAX, kPathLost = UINT32_MAX - 1, kNoTally = UINT32_MAX;
struct NamedObject {
  const KZ_Containable* object = nullptr;
  std::uint32_t serial = 0;
  std::uint32_t retiredPath = kHeld;  // else its place among the retired paths, or kPathLost
  std::uint32_t tally = kNoTally;
};

// What the journal knows of an owner, kept as its entries are recorded.
struct OwnerTally {
  std::array<std::uint32_t, JournalEntry::kKinds> counts{};
  std::size_t first = 0, last = 0;
  std::uint32_t lastRun = kNoRun;  // the owner's runs are chained back from here
};

struct Log {
  Records records;
  Blocks<Detail, std::size_t{1} << 12> details;
  std::vector<double> reals;
  // Name 0 stands for no object; a name is given to an object the first time
  // an entry names it, and an object that moves or goes takes a new one. A
  // clear takes every name back.
  std::vector<NamedObject> objects{{}};
  std::uint64_t clears = 0;  // an entry read before a clear names its object by a name since taken back
  Blocks<std::string, std::size_t{1} << 12> retiredPaths;
  std::vector<OwnerRun> runs;
  mutable std::size_t lastRun = 0;  // where the last look-up found its entry: readers go in order
  std::vector<OwnerTally> tallies;
  std::uint32_t lastTally = 0;  // the tally of the last run's owner
  bool recording = true;
};

// Never destroyed: objects that outlive the statics still retire their names.
Log& TheLog() {
  static Log* log = new Log;
  return *log;
}

// A text that may be empty, by its number in the host's pool.

bool HasDetail(const JournalEntry& e) {
  return !e.name.empty() || !e.text.empty() || e.description || e.valueKind != -1 || e.context || e.level || e.ordinal;
}
}  // namespace

// The journal's name for an object is kept in the object itself, so that
// naming it, or finding its tally, costs no look-up.
struct JournalNames {
  static std::uint32_t Of(Log& log, const KZ_Containable* object) {
    if (!object) return 0;
    if (!object->journalId_) {
      log.objects.push_back({object, object->serial_});
      object->journalId_ = static_cast<std::uint32_t>(log.objects.size() - 1);
    }
    return object->journalId_;
  }
  // What the journal knows of an owner; null when it owns no entry.
  static const OwnerTally* TallyOf(const Log& log, const KZ_Containable* owner) {
    if (!owner || !owner->journalId_) return nullptr;
    const std::uint32_t tally = log.objects[owner->journalId_].tally;
    return tally == kNoTally ? nullptr : &log.tallies[tally];
  }
};

namespace {
YWValue InLineValue(const Log& log, const Record& record) {
  switch (record.form) {
    case ValueForm::kInteger:
      return YWValue(static_cast<int>(record.word));
    case ValueForm::kReal:
      return YWValue(log.reals[record.word]);
    case ValueForm::kText:
      return YWValue(host::TextOf(record.word).c_str());
    default:
      return YWValue();
  }
}

// `record` holds the entry's value: none, in line, or the place of its detail.
void Keep(Log& log, Record record, const JournalBrief& brief) {
  const std::uint32_t owner = JournalNames::Of(log, brief.owner);
  const std::uint32_t object = JournalNames::Of(log, brief.object);
  record.kind = static_cast<std::uint8_t>(brief.kind);
  record.a = brief.a;
  record.b = brief.b;
  const bool narrow = brief.c == static_cast<std::int16_t>(brief.c);
  // What can run out of memory comes first: an entry is kept and counted, or neither.
  if (record.form == ValueForm::kDetail) {
    log.details[record.word].object = object;
    log.details[record.word].c = brief.c;
  } else if ((object && record.form != ValueForm::kNone) || !narrow) {
    Detail detail;
    detail.object = object;
    detail.c = brief.c;
    detail.value = InLineValue(log, record);
    log.details.push_back(std::move(detail));
    record.form = ValueForm::kDetail;
    record.word = static_cast<std::uint32_t>(log.details.size() - 1);
  } else {
    if (record.form == ValueForm::kNone) record.word = object;
    record.c = static_cast<std::int16_t>(brief.c);
  }
  if (log.runs.empty() || log.runs.back().owner != owner) {
    log.runs.push_back({log.records.size(), owner});
    if (owner) {
      std::uint32_t& tally = log.objects[owner].tally;
      if (tally == kNoTally) {
        log.tallies.emplace_back().first = log.records.size();
        tally = static_cast<std::uint32_t>(log.tallies.size() - 1);
      }
      log.lastTally = tally;
      log.runs.back().previous = log.tallies[tally].lastRun;
      log.tallies[tally].lastRun = static_cast<std::uint32_t>(log.runs.size() - 1);
    }
  }
  log.records.push_back(record);
  if (owner) {
    OwnerTally& tally = log.tallies[log.lastTally];
    ++tally.counts[brief.kind];
    tally.last = log.records.size();
  }
}

// The journal's name for the owner of entry i.
std::uint32_t OwnerOf(const Log& log, std::size_t i) {
  const std::vector<OwnerRun>& runs = log.runs;
  std::size_t r = log.lastRun;
  if (r >= runs.size() || runs[r].first > i || (r + 1 < runs.size() && runs[r + 1].first <= i)) {
    auto after = std::upper_bound(runs.begin(), runs.end(), i,
                                  [](std::size_t at, const OwnerRun& run) { return at < run.first; });
    r = static_cast<std::size_t>(after - runs.begin()) - 1;
    log.lastRun = r;
  }
  return runs[r].owner;
}

// Whether the object exists and is the one of that number, not another that
// has taken its address since.
bool Lives(const KZ_Containable* object, std::uint32_t serial) {
  return object && KZ_Containable::IsLive(object) && object->Serial() == serial;
}

// The journal's name for the object of entry i, and its detail if it has one
// (a struct, not a pair: every walk reads it for every entry, and a pair's
// parts are read through calls in the plain build).
struct ObjectAndDetail {
  std::uint32_t object;
  const Detail* detail;
};
ObjectAndDetail ObjectOf(const Log& log, const Record& record) {
  if (record.form == ValueForm::kDetail) {
    const Detail& detail = log.details[record.word];
    return {detail.object, &detail};
  }
  return {record.form == ValueForm::kNone ? record.word : 0, nullptr};
}
}  // namespace

std::string JournalEntry::PathFrom(const KZ_Containable* root) const {
  if (object && KZ_Containable::IsLive(object)) return object->PathFrom(root);
  return OwnPath();
}

std::string JournalEntry::OwnPath() const {
  if (!object) return "";
  const Log& log = TheLog();
  if (clears_ != log.clears) return NamesLiveObject() ? object->PathFrom(nullptr) : "";
  if (KZ_Containable::IsLive(object) && object->journalId_ == objectId_) return object->PathFrom(nullptr);
  const std::uint32_t retired = log.objects[objectId_].retiredPath;
  return retired < kPathLost ? log.retiredPaths[retired] : "";
}

bool JournalEntry::NamesLiveObject() const { return Lives(object, serial_); }

void Journal::Clear() {
  Log& log = TheLog();
  // The objects that hold a name give it back: a journal cleared before each
  // set-up keeps nothing of the objects of the set-ups before.
  for (std::size_t name = 1; name < log.objects.size(); ++name)
    if (log.objects[name].retiredPath == kHeld) log.objects[name].object->journalId_ = 0;
  log.objects.resize(1);
  log.retiredPaths.clear();
  ++log.clears;
  log.records.clear();
  log.details.clear();
  log.reals.clear();
  log.runs.clear();
  log.lastRun = 0;
  log.tallies.clear();
  log.lastTally = 0;
}

void Journal::SetRecording(bool on) { TheLog().recording = on; }
bool Journal::Recording() { return TheLog().recording; }

void Journal::Add(const JournalEntry& entry) {
  Log& log = TheLog();
  if (!log.recording) return;
  Record record;
  if (HasDetail(entry) || entry.value.ValueType() != YWValue::kNone) {
    record.form = ValueForm::kDetail;
    log.details.push_back({0, 0, host::TextNumber(entry.name), host::TextNumber(entry.text),
                           entry.description ? host::TextNumber(*entry.description) : kNoDescription, entry.value,
                           entry.valueKind, entry.context, entry.level, entry.ordinal});
    record.word = static_cast<std::uint32_t>(log.details.size() - 1);
  }
  Keep(log, record, {entry.kind, entry.owner, entry.object, entry.a, entry.b, entry.c});
}

void Journal::Add(const JournalBrief& brief) {
  Log& log = TheLog();
  if (log.recording) Keep(log, {}, brief);
}

void Journal::Add(const JournalBrief& brief, const char* text) {
  Log& log = TheLog();
  if (!log.recording) return;
  Record record;
  record.form = ValueForm::kText;
  record.word = host::TextNumber(text ? text : "");
  Keep(log, record, brief);
}

void Journal::Add(const JournalBrief& brief, double real) {
  Log& log = TheLog();
  if (!log.recording) return;
  Record record;
  record.form = ValueForm::kReal;
  record.word = static_cast<std::uint32_t>(log.reals.size());
  log.reals.push_back(real);
  Keep(log, record, brief);
}

void Journal::Add(const JournalBrief& brief, int integer) {
  Log& log = TheLog();
  if (!log.recording) return;
  Record record;
  record.form = ValueForm::kInteger;
  record.word = static_cast<std::uint32_t>(integer);
  Keep(log, record, brief);
}

void Journal::AddRegistration(const JournalBrief& brief, const char* how) {
  Log& log = TheLog();
  if (!log.recording) return;
  Record record;
  record.form = ValueForm::kDetail;
  // The object holds its description's number already.
  static_assert(KZ_Containable::kNoDescription == kNoDescription);
  log.details.push_back({0, 0, host::TextNumber(brief.object->name_), host::TextNumber(how ? how : ""),
                         brief.object->description_});
  record.word = static_cast<std::uint32_t>(log.details.size() - 1);
  Keep(log, record, brief);
}

std::size_t Journal::Size() { return TheLog().records.size(); }

JournalBrief Journal::BriefAt(std::size_t i) {
  const Log& log = TheLog();
  const Record& r = log.records[i];
  const auto [object, detail] = ObjectOf(log, r);
  return {JournalEntry::Kind(r.kind), log.objects[OwnerOf(log, i)].object, log.objects[object].object, r.a, r.b,
          detail ? detail->c : r.c};
}

JournalEntry::Kind Journal::KindAt(std::size_t i) { return JournalEntry::Kind(TheLog().records[i].kind); }

bool Journal::NamesLiveObjectAt(std::size_t i) {
  const Log& log = TheLog();
  const NamedObject& named = log.objects[ObjectOf(log, log.records[i]).object];
  return Lives(named.object, named.serial);
}

const char* Journal::DescriptionAt(std::size_t i) {
  const Log& log = TheLog();
  const Detail* detail = ObjectOf(log, log.records[i]).detail;
  return detail && detail->description != kNoDescription ? host::TextOf(detail->description).c_str() : nullptr;
}

JournalEntry Journal::At(std::size_t i) {
  const Log& log = TheLog();
  const Record& r = log.records[i];
  const auto [object, detail] = ObjectOf(log, r);
  JournalEntry e(JournalEntry::Kind(r.kind));
  e.owner = log.objects[OwnerOf(log, i)].object;
  e.object = log.objects[object].object;
  e.objectId_ = object;
  e.serial_ = log.objects[object].serial;
  e.clears_ = log.clears;
  e.a = r.a;
  e.b = r.b;
  e.c = r.c;
  if (!detail) {
    e.value = InLineValue(log, r);
    return e;
  }
  e.c = detail->c;
  e.name = host::TextOf(detail->name);
  e.text = host::TextOf(detail->text);
  if (detail->description != kNoDescription) e.description = host::TextOf(detail->description);
  e.value = detail->value;
  e.valueKind = detail->valueKind;
  e.context = detail->context;
  e.level = detail->level;
  e.ordinal = detail->ordinal;
  return e;
}

Journal::View Journal::Entries() { return View(); }

std::vector<JournalEntry> Journal::Of(JournalEntry::Kind kind, const KZ_Containable* owner) {
  const Log& log = TheLog();
  std::vector<JournalEntry> found;
  for (std::size_t i = 0; i < log.records.size(); ++i) {
    if (log.records[i].kind == kind && (!owner || log.objects[OwnerOf(log, i)].object == owner)) found.push_back(At(i));
  }
  return found;
}

std::size_t Journal::Count(JournalEntry::Kind kind, const KZ_Containable* owner) {
  const OwnerTally* tally = JournalNames::TallyOf(TheLog(), owner);
  return tally ? tally->counts[kind] : 0;
}

std::pair<std::size_t, std::size_t> Journal::RangeOf(const KZ_Containable* owner) {
  const OwnerTally* tally = JournalNames::TallyOf(TheLog(), owner);
  return tally ? std::pair{tally->first, tally->last} : std::pair<std::size_t, std::size_t>{};
}

std::vector<std::pair<std::size_t, std::size_t>> Journal::RunsOf(const KZ_Containable* owner) {
  const Log& log = TheLog();
  std::vector<std::pair<std::size_t, std::size_t>> ranges;
  const OwnerTally* tally = JournalNames::TallyOf(log, owner);
  if (!tally) return ranges;
  for (std::uint32_t r = tally->lastRun; r != kNoRun; r = log.runs[r].previous)
    ranges.push_back({log.runs[r].first, r + 1 < log.runs.size() ? log.runs[r + 1].first : log.records.size()});
  std::reverse(ranges.begin(), ranges.end());
  return ranges;
}

void Journal::Retire(const KZ_Containable& object) noexcept {
  if (!object.journalId_) return;
  Log& log = TheLog();
  NamedObject& named = log.objects[object.journalId_];
  named.retiredPath = kPathLost;
  object.journalId_ = 0;
  if (log.records.size() == 0) return;  // no entry names it
  // Called as objects go: with no memory left the entries lose the path, and
  // the object goes all the same; memory that ran out is reported, once
  // while it stays out (until a path is kept again), as objects go by the
  // thousand.
  static bool lost = false;
  try {
    log.retiredPaths.push_back(object.PathFrom(nullptr));
    named.retiredPath = static_cast<std::uint32_t>(log.retiredPaths.size() - 1);
    lost = false;
  } catch (const std::bad_alloc&) {
    if (!std::exchange(lost, true))
      host::OutOfMemory("no memory left to keep the path of an object that goes: it fails");
  }
}
