#include "kz_journal.h"

#include <array>
#include <memory>
#include <new>
#include <unordered_map>

#include "kz_object.h"

namespace {
// How an entry's value is kept: in the record itself, or in a table.
enum class ValueForm : std::uint8_t { kNone, kInteger, kReal, kText, kDetail };

// One entry as kept: objects by the journal's names for them, a value in
// line or by its place in a table, and what else it carries, which few
// entries have, in a detail.
struct Record {
  std::uint32_t object = 0, owner = 0;
  std::int32_t a = 0, b = 0, c = 0;
  std::uint32_t value = 0;   // the integer, or the place of the real or text
  std::uint32_t detail = 0;  // 1 + its place among the details, or 0
  std::uint8_t kind = 0;
  ValueForm form = ValueForm::kNone;
};

// Entries in blocks of a fixed size: a long journal grows a block at a time,
// without moving what it holds or keeping room for as much again.
class Records {
 public:
  static constexpr std::size_t kBlock = std::size_t{1} << 16;
  void push_back(const Record& record) {
    if (size_ == blocks_.size() * kBlock) blocks_.push_back(std::make_unique<Record[]>(kBlock));
    blocks_[size_ / kBlock][size_ % kBlock] = record;
    ++size_;
  }
  const Record& operator[](std::size_t i) const { return blocks_[i / kBlock][i % kBlock]; }
  std::size_t size() const { return size_; }
  void clear() {
    blocks_.clear();
    size_ = 0;
  }

 private:
  std::vector<std::unique_ptr<Record[]>> blocks_;
  std::size_t size_ = 0;
};

struct Detail {
  std::string name, text;
  std::optional<std::string> description;
  YWValue value;
  int valueKind = -1, context = 0, level = 0, ordinal = 0;
};

// What the journal knows of an owner, kept as its entries are recorded.
struct OwnerTally {
  std::array<std::uint32_t, JournalEntry::kKinds> counts{};
  std::size_t first = 0, last = 0;
};

struct Log {
  Records records;
  std::vector<Detail> details;
  std::vector<double> reals;
  std::vector<std::string> texts;
  std::unordered_map<std::string, std::uint32_t> textIds;
  // Name 0 stands for no object; a name is given to an object the first time
  // an entry names it, and an object that moves or goes takes a new one.
  std::vector<const KZ_Containable*> objects{nullptr};
  std::unordered_map<std::uint32_t, std::string> retiredPaths;
  std::unordered_map<std::uint32_t, OwnerTally> owners;
  std::uint32_t lastOwner = 0;  // entries come in runs of one owner's
  OwnerTally* lastTally = nullptr;
  bool recording = true;
};

// Never destroyed: objects that outlive the statics still retire their names.
Log& TheLog() {
  static Log* log = new Log;
  return *log;
}

std::uint32_t TextId(Log& log, const char* text) {
  auto [at, added] = log.textIds.try_emplace(text, static_cast<std::uint32_t>(log.texts.size()));
  if (added) log.texts.push_back(at->first);
  return at->second;
}

bool HasDetail(const JournalEntry& e) {
  return !e.name.empty() || !e.text.empty() || e.description || e.valueKind != -1 || e.context || e.level || e.ordinal;
}
}  // namespace

// Kept in the object itself, so that naming it costs no look-up.
struct JournalNames {
  static std::uint32_t Of(Log& log, const KZ_Containable* object) {
    if (!object) return 0;
    if (!object->journalId_) {
      log.objects.push_back(object);
      object->journalId_ = static_cast<std::uint32_t>(log.objects.size() - 1);
    }
    return object->journalId_;
  }
};

namespace {
void Keep(Log& log, Record record, const JournalBrief& brief) {
  record.kind = static_cast<std::uint8_t>(brief.kind);
  record.owner = JournalNames::Of(log, brief.owner);
  record.object = JournalNames::Of(log, brief.object);
  record.a = brief.a;
  record.b = brief.b;
  record.c = brief.c;
  // What can run out of memory comes first: an entry is kept and counted, or neither.
  if (record.owner && record.owner != log.lastOwner) {
    auto [at, added] = log.owners.try_emplace(record.owner);
    if (added) at->second.first = log.records.size();
    log.lastOwner = record.owner;
    log.lastTally = &at->second;
  }
  log.records.push_back(record);
  if (record.owner) {
    ++log.lastTally->counts[brief.kind];
    log.lastTally->last = log.records.size();
  }
}
}  // namespace

std::string JournalEntry::PathFrom(const KZ_Containable* root) const {
  if (object && KZ_Containable::IsLive(object)) return object->PathFrom(root);
  return OwnPath();
}

bool JournalEntry::ObjectStands() const {
  return object && KZ_Containable::IsLive(object) && object->journalId_ == objectId_;
}

std::string JournalEntry::OwnPath() const {
  if (!object) return "";
  if (ObjectStands()) return object->PathFrom(nullptr);
  const Log& log = TheLog();
  auto at = log.retiredPaths.find(objectId_);
  return at != log.retiredPaths.end() ? at->second : "";
}

void Journal::Clear() {
  Log& log = TheLog();
  log.records.clear();
  log.details.clear();
  log.reals.clear();
  log.texts.clear();
  log.textIds.clear();
  log.owners.clear();
  log.lastOwner = 0;
  log.lastTally = nullptr;
}

void Journal::SetRecording(bool on) { TheLog().recording = on; }
bool Journal::Recording() { return TheLog().recording; }

void Journal::Add(const JournalEntry& entry) {
  Log& log = TheLog();
  if (!log.recording) return;
  Record record;
  if (HasDetail(entry) || entry.value.ValueType() != YWValue::kNone) {
    record.form = ValueForm::kDetail;
    log.details.push_back({entry.name, entry.text, entry.description, entry.value, entry.valueKind, entry.context,
                           entry.level, entry.ordinal});
    record.detail = static_cast<std::uint32_t>(log.details.size());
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
  record.value = TextId(log, text ? text : "");
  Keep(log, record, brief);
}

void Journal::Add(const JournalBrief& brief, double real) {
  Log& log = TheLog();
  if (!log.recording) return;
  Record record;
  record.form = ValueForm::kReal;
  record.value = static_cast<std::uint32_t>(log.reals.size());
  log.reals.push_back(real);
  Keep(log, record, brief);
}

void Journal::Add(const JournalBrief& brief, int integer) {
  Log& log = TheLog();
  if (!log.recording) return;
  Record record;
  record.form = ValueForm::kInteger;
  record.value = static_cast<std::uint32_t>(integer);
  Keep(log, record, brief);
}

std::size_t Journal::Size() { return TheLog().records.size(); }

JournalBrief Journal::BriefAt(std::size_t i) {
  const Log& log = TheLog();
  const Record& r = log.records[i];
  return {JournalEntry::Kind(r.kind), log.objects[r.owner], log.objects[r.object], r.a, r.b, r.c};
}

JournalEntry Journal::At(std::size_t i) {
  const Log& log = TheLog();
  const Record& r = log.records[i];
  JournalEntry e(JournalEntry::Kind(r.kind));
  e.owner = log.objects[r.owner];
  e.object = log.objects[r.object];
  e.objectId_ = r.object;
  e.a = r.a;
  e.b = r.b;
  e.c = r.c;
  switch (r.form) {
    case ValueForm::kNone:
      break;
    case ValueForm::kInteger:
      e.value = YWValue(static_cast<int>(r.value));
      break;
    case ValueForm::kReal:
      e.value = YWValue(log.reals[r.value]);
      break;
    case ValueForm::kText:
      e.value = YWValue(log.texts[r.value].c_str());
      break;
    case ValueForm::kDetail: {
      const Detail& d = log.details[r.detail - 1];
      e.name = d.name;
      e.text = d.text;
      e.description = d.description;
      e.value = d.value;
      e.valueKind = d.valueKind;
      e.context = d.context;
      e.level = d.level;
      e.ordinal = d.ordinal;
      break;
    }
  }
  return e;
}

Journal::View Journal::Entries() { return View(); }

std::vector<JournalEntry> Journal::Of(JournalEntry::Kind kind, const KZ_Containable* owner) {
  const Log& log = TheLog();
  std::vector<JournalEntry> found;
  for (std::size_t i = 0; i < log.records.size(); ++i) {
    const Record& r = log.records[i];
    if (r.kind == kind && (!owner || log.objects[r.owner] == owner)) found.push_back(At(i));
  }
  return found;
}

std::size_t Journal::Count(JournalEntry::Kind kind, const KZ_Containable* owner) {
  const Log& log = TheLog();
  if (!owner || !owner->journalId_) return 0;
  auto at = log.owners.find(owner->journalId_);
  return at != log.owners.end() ? at->second.counts[kind] : 0;
}

std::pair<std::size_t, std::size_t> Journal::RangeOf(const KZ_Containable* owner) {
  const Log& log = TheLog();
  if (!owner || !owner->journalId_) return {0, 0};
  auto at = log.owners.find(owner->journalId_);
  return at != log.owners.end() ? std::pair{at->second.first, at->second.last} : std::pair<std::size_t, std::size_t>{};
}

void Journal::Retire(const KZ_Containable& object) noexcept {
  if (!object.journalId_) return;
  // Called as objects go: with no memory left the entries lose the path, and
  // the object goes all the same.
  try {
    TheLog().retiredPaths[object.journalId_] = object.PathFrom(nullptr);
  } catch (const std::bad_alloc&) {
  }
  object.journalId_ = 0;
}
