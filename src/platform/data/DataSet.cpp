/*
 * Keeps a dataset's records, its current position and the binding of its fields to stored columns.
 * An open or refresh fetches a packet, lets bind turn it into records, then applies the result and
 * loads a record. Moves go through position or moveBy, which set the current index and the end
 * flags, run loadCurrent for the computed fields and then tell the data sources through notify.
 * Values are unpacked lazily: rowOf_ names the record held in row_, and -1 there forces a new
 * read. Each open and refresh takes a new cursor number, which ends the validity of earlier
 * bookmarks.
 */
#include "data/DataSet.h"

#include <algorithm>
#include <atomic>
#include <unordered_map>

#include "data/DataSource.h"
#include "data/DatabaseError.h"
#include "rtl/Exceptions.h"
#include "rtl/Text.h"
#include "ui/Definition.h"
#include "ui/Reader.h"

namespace data {
namespace {

// Bookmarks carry the cursor they were taken on; cursors are numbered across all datasets,
// so a mark of another dataset or of an earlier open is never taken for a valid one.
std::atomic<std::uint64_t> gCursors{0};

// Lives for the whole program, so currentValue can return a reference even where no stored value
// exists.
const rtl::Variant& nullValue() {
    static const rtl::Variant null = rtl::Variant::null();
    return null;
}

// A field for a column of a packet, when the dataset declares no fields.
std::unique_ptr<TField> makeField(const FieldDef& def, int longestText) {
    std::unique_ptr<TField> field;
    switch (def.type) {
        case FieldType::String:
        case FieldType::WideString:
        case FieldType::FixedChar:
        case FieldType::FixedWideChar:
        case FieldType::Guid: {
            auto text = std::make_unique<TStringField>();
            // A packet that gives no width keeps its longest value whole.
            text->setSize(def.size > 0 ? def.size : std::max(longestText, 1));
            // Either the definition's flag or a fixed type is enough to make the text fixed.
            text->setFixedChar(def.fixedChar || def.type == FieldType::FixedChar ||
                               def.type == FieldType::FixedWideChar);
            field = std::move(text);
            break;
        }
        case FieldType::Smallint:
        case FieldType::Shortint:
        case FieldType::Byte: field = std::make_unique<TSmallintField>(); break;
        case FieldType::Integer:
        case FieldType::AutoInc: field = std::make_unique<TIntegerField>(); break;
        case FieldType::Word: field = std::make_unique<TWordField>(); break;
        case FieldType::Largeint:
        case FieldType::LongWord: field = std::make_unique<TLargeintField>(); break;
        case FieldType::Boolean: field = std::make_unique<TBooleanField>(); break;
        case FieldType::Float:
        case FieldType::BCD:
        case FieldType::FMTBcd:
        case FieldType::Single:
        case FieldType::Extended: field = std::make_unique<TFloatField>(); break;
        case FieldType::Currency: field = std::make_unique<TCurrencyField>(); break;
        case FieldType::Date: field = std::make_unique<TDateField>(); break;
        case FieldType::Time:
        case FieldType::DateTime:
        case FieldType::TimeStamp:
        case FieldType::OraTimeStamp: field = std::make_unique<TDateTimeField>(); break;
        case FieldType::Blob:
        case FieldType::Bytes:
        case FieldType::VarBytes:
        case FieldType::Graphic:
        case FieldType::TypedBinary:
        case FieldType::OraBlob: field = std::make_unique<TBlobField>(); break;
        case FieldType::Memo:
        case FieldType::FmtMemo:
        case FieldType::WideMemo:
        case FieldType::OraClob: field = std::make_unique<TMemoField>(); break;
        // Null leaves the error to bind, which knows the dataset and can name the field and its
        // type.
        default: return nullptr;
    }
    field->setFieldName(def.name);
    field->setRequired(def.required);
    return field;
}

}  // namespace

// What an open or a refresh binds, built completely before any of it is applied, so that a
// failure leaves the dataset as it was.
struct TDataSet::Binding {
    std::vector<std::unique_ptr<TField>> made;
    std::vector<TField*> dataFields;  // slot k holds the value of dataFields[k]
    RecordStore records;
};

TDataSet::~TDataSet() {
    // No events here: handlers may belong to a root that is going away too.
    auto sources = std::move(dataSources_);
    // The list is emptied before the sources are told, so a source that takes itself off during
    // the call finds nothing to erase and the loop's own list stays intact.
    dataSources_.clear();
    for (TDataSource* source : sources) source->dataSetGone();
    // Every field is detached, but only the made ones are destroyed here. Cutting the links first
    // means no field still points at this dataset when the made ones go.
    for (TField* field : fields_) {
        field->dataSet_ = nullptr;
        field->slot_ = -1;
    }
    fields_.clear();
    auto made = std::move(dynamicFields_);
    made.clear();
}

void TDataSet::setActive(bool active) {
    if (active) open();
    else close();
}

void TDataSet::open() {
    openWith([this] { return fetchPacket(); });
}

void TDataSet::openOn(DataPacket packet) {
    // openWith returns at once on an active dataset, so without this close the new packet would be
    // ignored.
    close();
    openWith([&packet] { return std::move(packet); });
}

void TDataSet::openWith(const std::function<DataPacket()>& fetch) {
    if (active_) return;
    // Runs outside the try block: an exception from the handler passes out with nothing yet bound
    // that would need resetting.
    if (beforeOpen) beforeOpen(*this);
    try {
        DataPacket packet = fetch();
        // An empty field list is what selects made fields. resetClosed destroys those again, so
        // the next open builds them from its own packet.
        Binding binding = bind(packet, fields_.empty());
        for (auto& made : binding.made) {
            made->dataSet_ = this;
            // fields_ holds plain pointers in field order while dynamicFields_ owns the made ones;
            // the pointer has to be taken before the owner is moved.
            fields_.push_back(made.get());
            dynamicFields_.push_back(std::move(made));
        }
        for (std::size_t k = 0; k < binding.dataFields.size(); ++k)
            binding.dataFields[k]->slot_ = static_cast<int>(k);
        records_ = std::move(binding.records);
        // Any unpacked row belongs to the previous records and must not be served for the new
        // ones.
        rowOf_ = -1;
        active_ = true;
        state_ = DataSetState::Browse;
        // A new number for each open, so a bookmark from before a close does not match after a
        // reopen, even at the same record index.
        cursor_ = ++gCursors;
        current_ = 0;
        bof_ = true;
        eof_ = records_.empty();
        loadCurrent();
    } catch (...) {
        // The failure can come as late as OnCalcFields, when fields and records are already in
        // place, so everything is taken back before the exception goes on.
        resetClosed();
        throw;
    }
    notify(DataEvent::UpdateState);
    notify(DataEvent::DataSetChange);
    if (afterOpen) afterOpen(*this);
    // The records are looked at again after AfterOpen, since that handler may have closed the
    // dataset; AfterScroll is then not raised.
    if (!records_.empty() && afterScroll) afterScroll(*this);
}

// Works out which packet column feeds each data field, converts every value and returns the
// records without touching the dataset's own state. Only the packet is changed, and its rows are
// given up at the very end.
TDataSet::Binding TDataSet::bind(DataPacket& packet, bool makeFields) {
    Binding binding;
    std::vector<int> columns;
    if (makeFields) {
        for (std::size_t c = 0; c < packet.fields.size(); ++c) {
            const FieldDef& def = packet.fields[c];
            int longest = 0;
            // Only a definition without a width pays for this pass over all rows. Length is
            // counted in characters, not bytes, and non-text values do not count.
            if (def.size <= 0)
                for (std::size_t r = 0; r < packet.rows.size(); ++r) {
                    const rtl::Variant value = packet.rows.store().value(r, c);
                    if (value.isText()) longest = std::max(longest, static_cast<int>(rtl::charCount(value.toString())));
                }
            std::unique_ptr<TField> field = makeField(def, longest);
            if (!field)
                databaseError("Field '" + def.name + "' is of the unsupported type " +
                                  std::string(fieldTypeName(def.type)),
                              this);
            binding.dataFields.push_back(field.get());
            binding.made.push_back(std::move(field));
            columns.push_back(static_cast<int>(c));
        }
    } else {
        // Each field finds its column by name among the packet's; names fold once, not once
        // for every field (a movement row has 82 of them).
        std::unordered_map<std::string, int> byName;
        // emplace keeps the first entry for a name, so of packet columns ID and id the earlier one
        // is bound.
        byName.reserve(packet.fields.size());
        for (std::size_t c = 0; c < packet.fields.size(); ++c)
            byName.emplace(rtl::upperCase(packet.fields[c].name), static_cast<int>(c));
        for (TField* field : fields_) {
            // Computed fields get no slot, and recordValue answers Null for them; their values
            // come from loadCurrent.
            if (field->isComputed()) continue;
            auto found = byName.find(rtl::upperCase(field->fieldName()));
            int column = found == byName.end() ? -1 : found->second;
            if (column < 0) databaseError("Field '" + field->fieldName() + "' not found", this);
            binding.dataFields.push_back(field);
            columns.push_back(column);
        }
    }

    // While every record is the packet's row as it is (each column in place, each value as its
    // field keeps it), nothing is copied and the packet's rows become the records; from the
    // first that differs, the records are made apart.
    const RecordStore& rows = packet.rows.store();
    // The rows can be taken over only if the columns are exactly 0, 1, 2 and so on, with none left
    // out. For a packet of A, B, C, fields A and B fail on the count, and fields B, A, C fail on
    // the order because their columns are 1, 0, 2.
    bool asTheRows = columns.size() == packet.fields.size();
    for (std::size_t k = 0; asTheRows && k < columns.size(); ++k) asTheRows = columns[k] == static_cast<int>(k);
    if (!asTheRows) binding.records.reserve(rows.size());
    std::vector<rtl::Variant> row;
    std::vector<rtl::Variant> record;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        rows.read(r, row);
        // Checked before any value is used, because the column numbers index straight into the
        // row.
        if (row.size() != packet.fields.size())
            databaseError("Row " + std::to_string(r + 1) + " of the data packet holds " +
                              std::to_string(row.size()) + " values for " +
                              std::to_string(packet.fields.size()) + " fields",
                          this);
        record.clear();
        record.reserve(columns.size());
        for (std::size_t k = 0; k < columns.size(); ++k) {
            TField* field = binding.dataFields[k];
            try {
                // Conversion runs even when the rows may be taken over whole: it rejects
                // unsuitable values, and its result shows whether the stored row is already in the
                // field's form.
                record.push_back(field->convert(row[columns[k]]));
            } catch (rtl::Exception& e) {
                // Say which value could not be taken; the exception keeps its class.
                e.setMessage((name().empty() ? std::string() : name() + ": ") + "Field '" +
                             field->fieldName() + "', row " + std::to_string(r + 1) + ": " + e.message());
                throw;
            }
        }
        if (asTheRows && rows.holds(r, record)) continue;
        // Reached once at most, at the first row that conversion changes. If that is r = 3, rows 0
        // to 2 are copied as they are, since each equalled its converted record, and row 3 and
        // those after it are added in converted form.
        if (asTheRows) {
            asTheRows = false;
            binding.records.reserve(rows.size());
            std::vector<rtl::Variant> same;
            for (std::size_t before = 0; before < r; ++before) {
                rows.read(before, same);
                binding.records.add(same);
            }
        }
        binding.records.add(record);
    }
    // rows refers to the store inside the packet, so it must not be read once the store is taken
    // or cleared.
    if (asTheRows) binding.records = packet.rows.takeStore();
    else packet.rows.clear();
    return binding;
}

// Shared by close and by a failed open. It raises no events and tells no data source; that is left
// to the caller.
void TDataSet::resetClosed() {
    active_ = false;
    state_ = DataSetState::Inactive;
    records_.clear();
    row_.clear();
    rowOf_ = -1;
    current_ = 0;
    bof_ = eof_ = true;
    // Persistent fields stay in the list across a close, so their computed values and slots must
    // be cleared here or they would show data of records that are gone.
    for (TField* field : fields_) {
        field->value_ = rtl::Variant::null();
        field->slot_ = -1;
    }
    // Each made field takes itself out of fields_ as it goes.
    auto made = std::move(dynamicFields_);
    // The owners sit in a local list while the field destructors run, so dynamicFields_ is already
    // empty if one of them looks back at the dataset.
    dynamicFields_.clear();
    made.clear();
}

void TDataSet::close() {
    if (!active_) return;
    if (beforeClose) beforeClose(*this);
    resetClosed();
    // Sent after the reset, so the data sources and then AfterClose find the dataset already
    // inactive.
    notify(DataEvent::UpdateState);
    if (afterClose) afterClose(*this);
}

void TDataSet::refresh() {
    checkBrowse();
    DataPacket packet = fetchPacket();
    // Passing false keeps the fields made at open and binds them again by name, so pointers to
    // them stay good. A failed fetch or bind throws before anything below is changed, and the
    // dataset stays open on its old records.
    Binding binding = bind(packet, false);
    for (std::size_t k = 0; k < binding.dataFields.size(); ++k)
        binding.dataFields[k]->slot_ = static_cast<int>(k);
    records_ = std::move(binding.records);
    rowOf_ = -1;
    // Marks taken before the refresh stop being valid, as the same index may now hold another
    // record.
    cursor_ = ++gCursors;
    // With current_ at 9 and only 4 records left, the upper bound is 3 and the last record becomes
    // current. With no records the inner max turns -1 into 0, which keeps the bounds in order.
    current_ = std::clamp(current_, 0, std::max(0, static_cast<int>(records_.size()) - 1));
    bof_ = records_.empty() || current_ == 0;
    eof_ = records_.empty();
    loadCurrent();
    notify(DataEvent::DataSetChange);
}

// Clears the computed fields and runs OnCalcFields for the record at current_, so callers must set
// current_ first. Data fields need nothing here, because currentValue unpacks them on demand.
void TDataSet::loadCurrent() {
    bool computed = false;
    for (TField* field : fields_) {
        if (!field->isComputed()) continue;
        field->value_ = rtl::Variant::null();
        computed = true;
    }
    // Without a record the computed fields stay Null and the handler is not run.
    if (records_.empty() || !computed) return;
    state_ = DataSetState::CalcFields;
    try {
        if (onCalcFields) onCalcFields(*this);
    } catch (...) {
        // close is not refused during the calculation, so the handler may have closed the dataset;
        // active_ tells which state is the right one to return to.
        state_ = active_ ? DataSetState::Browse : DataSetState::Inactive;
        throw;
    }
    state_ = active_ ? DataSetState::Browse : DataSetState::Inactive;
}

void TDataSet::checkActive() const {
    if (!active_) databaseError("Cannot perform this operation on a closed dataset", this);
}

// A move made from within OnCalcFields would enter loadCurrent again for another record, so moves
// and refreshes are refused in that state.
void TDataSet::checkBrowse() const {
    checkActive();
    if (state_ == DataSetState::CalcFields)
        databaseError("Cannot move while the calculated fields are computed", this);
}

// Common path of the absolute moves. The caller supplies the end flags, and record must already be
// within range unless the dataset is empty.
void TDataSet::position(int record, bool atFirst, bool atLast, DataEvent event) {
    checkBrowse();
    if (records_.empty()) {
        bof_ = eof_ = true;
        return;
    }
    // Raised before anything changes, so an exception from the handler leaves the current record
    // where it was.
    if (beforeScroll) beforeScroll(*this);
    current_ = record;
    bof_ = atFirst;
    eof_ = atLast;
    // Computed fields are renewed before the data sources are told, so that they do not read
    // values of the record just left.
    loadCurrent();
    notify(event);
    if (afterScroll) afterScroll(*this);
}

void TDataSet::first() { position(0, true, false, DataEvent::DataSetChange); }

void TDataSet::last() {
    // For an empty dataset this passes -1, which position never uses because it returns first.
    position(static_cast<int>(records_.size()) - 1, false, true, DataEvent::DataSetChange);
}

int TDataSet::moveBy(int distance) {
    checkBrowse();
    if (records_.empty()) {
        bof_ = eof_ = true;
        return 0;
    }
    if (distance == 0) return 0;
    // Added in 64 bits, so a very large distance cannot overflow int before it is clamped.
    long long wanted = static_cast<long long>(current_) + distance;
    int target = static_cast<int>(std::clamp<long long>(wanted, 0, static_cast<long long>(records_.size()) - 1));
    int moved = target - current_;
    // Already at the end in that direction: only the flag is set. This is what ends a loop that
    // calls next until eof, because arriving on the last record does not set eof by itself.
    if (moved == 0) {
        if (distance > 0) eof_ = true;
        else bof_ = true;
        return 0;
    }
    if (beforeScroll) beforeScroll(*this);
    current_ = target;
    // An end flag is set only when the move was cut short. Among 10 records with current_ at 7,
    // moveBy(5) wants 12, stops at 9, returns 2 and sets eof; moveBy(2) also stops at 9 but leaves
    // eof false.
    bof_ = distance < 0 && moved != distance;
    eof_ = distance > 0 && moved != distance;
    loadCurrent();
    notify(DataEvent::DataSetScroll);
    if (afterScroll) afterScroll(*this);
    return moved;
}

int TDataSet::recNo() const {
    checkActive();
    return records_.empty() ? 0 : current_ + 1;
}

void TDataSet::setRecNo(int recNo) {
    checkBrowse();
    if (recNo < 1 || recNo > static_cast<int>(records_.size())) databaseError("Record not found", this);
    // Setting the number it already has also leaves bof and eof as they are.
    if (recNo - 1 == current_) return;
    position(recNo - 1, false, false, DataEvent::DataSetChange);
}

int TDataSet::recordCount() const {
    checkActive();
    return static_cast<int>(records_.size());
}

TBookmark TDataSet::bookmark() const {
    if (!active_ || records_.empty()) return {};
    return TBookmark{current_, cursor_};
}

bool TDataSet::bookmarkValid(const TBookmark& bookmark) const {
    // cursor_ keeps its number after a close, so active_ has to be tested as well.
    return active_ && bookmark.cursor == cursor_ && bookmark.record >= 0 &&
           bookmark.record < static_cast<int>(records_.size());
}

void TDataSet::gotoBookmark(const TBookmark& bookmark) {
    // The mark of an empty dataset leads nowhere, so a walk that returns to where it started
    // works on an empty dataset too.
    if (bookmark.empty()) return;
    // Comes before the validity test so that a closed dataset is reported as closed and not as a
    // missing record.
    checkBrowse();
    if (!bookmarkValid(bookmark)) databaseError("Record not found", this);
    position(bookmark.record, false, false, DataEvent::DataSetChange);
}

void TDataSet::enableControls() {
    // A surplus call is ignored, so the count never goes below zero.
    if (disableCount_ == 0) return;
    if (--disableCount_ > 0) return;
    // disabledState_ was taken at the first disableControls, so only the net change is told. A
    // dataset closed meanwhile sends just UpdateState; one closed and reopened ends in the same
    // state and sends just DataSetChange.
    if (disabledState_ != state_) notify(DataEvent::UpdateState);
    if (disabledState_ != DataSetState::Inactive && state_ != DataSetState::Inactive)
        notify(DataEvent::DataSetChange);
}

TField& TDataSet::field(int index) const {
    if (index < 0 || index >= static_cast<int>(fields_.size()))
        throw rtl::EListError("List index out of bounds (" + std::to_string(index) + ")");
    return *fields_[index];
}

TField* TDataSet::findField(std::string_view name) const {
    for (TField* field : fields_)
        if (rtl::sameText(field->fieldName(), name)) return field;
    return nullptr;
}

TField& TDataSet::fieldByName(std::string_view name) const {
    if (TField* field = findField(name)) return *field;
    databaseError("Field '" + std::string(name) + "' not found", this);
}

rtl::Variant TDataSet::recordValue(int record, const TField& field) const {
    checkActive();
    if (record < 0 || record >= static_cast<int>(records_.size())) databaseError("Record not found", this);
    if (field.dataSet_ != this) databaseError("Field '" + field.fieldName() + "' is not a field of this dataset", this);
    if (field.isComputed() || field.slot_ < 0) return nullValue();
    // The unpacked row is used if it happens to be the record asked for; otherwise one value is
    // read from the store, and the row kept for the current record is not disturbed.
    if (record == rowOf_) return row_[static_cast<std::size_t>(field.slot_)];
    return records_.value(static_cast<std::size_t>(record), static_cast<std::size_t>(field.slot_));
}

// The reference points into row_ or at the shared Null. A later read after a move overwrites row_,
// so a caller that needs the value for longer must copy it.
const rtl::Variant& TDataSet::currentValue(int slot) const {
    if (records_.empty() || slot < 0) return nullValue();
    // The whole record is unpacked once, and further fields of the same record are served from
    // row_.
    if (rowOf_ != current_) {
        records_.read(static_cast<std::size_t>(current_), row_);
        rowOf_ = current_;
    }
    if (static_cast<std::size_t>(slot) >= row_.size()) return nullValue();
    return row_[static_cast<std::size_t>(slot)];
}

void TDataSet::notify(DataEvent event, TField* field) {
    // Events are dropped while controls are disabled, not queued; enableControls makes up for them
    // with its own summary.
    if (disableCount_ > 0) return;
    // A handler may free a data source or change the list.
    std::vector<ui::Ref<TDataSource>> sources(dataSources_.begin(), dataSources_.end());
    // The loop runs over a copy of the list, and a reference whose source has been freed meanwhile
    // tests false and is skipped.
    for (auto& source : sources)
        if (source) source->dataEvent(event, field);
}

void TDataSet::addField(TField* field) {
    // The field goes to the end of the order and is given no slot here; openWith and refresh
    // assign slots.
    fields_.push_back(field);
    field->dataSet_ = this;
}

void TDataSet::removeField(TField* field) {
    fields_.erase(std::remove(fields_.begin(), fields_.end(), field), fields_.end());
    // With the link cut, recordValue refuses the field as not belonging to this dataset.
    field->dataSet_ = nullptr;
    field->slot_ = -1;
}

void TDataSet::moveField(TField* field, int index) {
    auto it = std::find(fields_.begin(), fields_.end(), field);
    if (it == fields_.end()) return;
    fields_.erase(it);
    // The index counts positions after the field has been taken out. Moving A to 2 in A, B, C, D
    // leaves B, C, D and gives B, C, A, D; a larger index than the size puts it last. Slots do not
    // follow this order, so the bound values stay with their fields.
    index = std::clamp(index, 0, static_cast<int>(fields_.size()));
    fields_.insert(fields_.begin() + index, field);
    notify(DataEvent::LayoutChange);
}

void TDataSet::addDataSource(TDataSource* source) {
    // A source is listed once however often it is added, so it hears each event once.
    if (std::find(dataSources_.begin(), dataSources_.end(), source) == dataSources_.end())
        dataSources_.push_back(source);
}

void TDataSet::removeDataSource(TDataSource* source) {
    dataSources_.erase(std::remove(dataSources_.begin(), dataSources_.end(), source), dataSources_.end());
}

// Active is only remembered here, because the fields and handlers the open depends on may not have
// been read yet; loaded acts on it. Names not handled here go to the base class.
bool TDataSet::readProperty(std::string_view name, const ui::DefValue& v, ui::Reader& reader) {
    if (name == "BeforeOpen") reader.bindEvent(beforeOpen, v);
    else if (name == "AfterOpen") reader.bindEvent(afterOpen, v);
    else if (name == "BeforeClose") reader.bindEvent(beforeClose, v);
    else if (name == "AfterClose") reader.bindEvent(afterClose, v);
    else if (name == "BeforeScroll") reader.bindEvent(beforeScroll, v);
    else if (name == "AfterScroll") reader.bindEvent(afterScroll, v);
    else if (name == "OnCalcFields") reader.bindEvent(onCalcFields, v);
    else if (name == "Active") streamedActive_ = v.asBool();
    else if (name == "AutoCalcFields") v.asBool();  // calculated fields are always computed
    else if (name == "Left" || name == "Top") v.asInteger();  // the designer's place for it
    else return ui::Component::readProperty(name, v, reader);
    return true;
}

void TDataSet::loaded() {
    // A definition that makes the dataset active opens it once every reference is resolved.
    if (streamedActive_) {
        // Cleared before the open, so a failed open is not tried again by a later call of loaded.
        streamedActive_ = false;
        open();
    }
}

}  // namespace data
