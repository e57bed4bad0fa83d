#pragma once
// Datasets: an ordered set of records with a current record, read through fields. A derived
// class supplies the data packet of each open; the dataset binds its fields to it, keeps the
// records, moves between them, computes calculated fields and tells its data sources.
//
// Opening (Open, or Active = true): BeforeOpen; the packet is fetched; the persistent fields
// are bound to the packet's fields by name without regard to case (a missing one fails the
// open with "<dataset>: Field 'X' not found"; packet fields without a persistent field are
// left out), or, without persistent fields, fields are made from the packet; the values are
// converted to the fields' types; the first record is loaded; the data sources are told;
// AfterOpen; AfterScroll when there is a record. A failure before AfterOpen leaves the dataset
// closed; an exception of AfterOpen or AfterScroll leaves it open.
//
// Loading a record (on open, on every move and on every return to a bookmark) clears every
// calculated field and then, when the dataset has calculated fields, runs OnCalcFields in the
// state CalcFields, where only calculated fields may be set.
//
// Moves: First, Last and GotoBookmark position the dataset and raise BeforeScroll and
// AfterScroll whenever it has records; setting RecNo, Next, Prior and MoveBy raise them only
// when the current record changes (at either end they set Eof or Bof and raise nothing).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataPacket.h"
#include "data/RecordStore.h"
#include "data/Field.h"
#include "rtl/Variant.h"
#include "ui/Component.h"

namespace data {

class TDataSource;

enum class DataSetState { Inactive, Browse, CalcFields };

// What a dataset tells its data sources.
enum class DataEvent {
    UpdateState,    // opened or closed
    DataSetChange,  // opened, repositioned, refreshed, controls enabled again
    DataSetScroll,  // moved by Next, Prior or MoveBy
    RecordChange,   // the current record's values changed
    FieldChange,    // one field's value changed
    LayoutChange,   // the fields changed
};

// A mark of a record, valid while the dataset stays open with the same records.
struct TBookmark {
    int record = -1;
    std::uint64_t cursor = 0;
    bool empty() const { return record < 0; }
    friend bool operator==(const TBookmark&, const TBookmark&) = default;
};

class TDataSet : public ui::Component {
public:
    using NotifyEvent = std::function<void(TDataSet& DataSet)>;

    ~TDataSet() override;

    bool active() const { return active_; }
    void setActive(bool active);
    void open();
    void close();
    // Fetches the records again and stays on the same record number where it still exists.
    void refresh();
    DataSetState state() const { return state_; }

    void first();
    void next() { moveBy(1); }
    void prior() { moveBy(-1); }
    void last();
    // Moves by up to `distance` records; returns how many it moved.
    int moveBy(int distance);
    // A closed dataset is at both ends.
    bool eof() const { return !active_ || eof_; }
    bool bof() const { return !active_ || bof_; }
    bool isEmpty() const { return !active_ || records_.empty(); }
    // 1-based; 0 when empty. Setting it to a record that does not exist raises
    // "<dataset>: Record not found".
    int recNo() const;
    void setRecNo(int recNo);
    int recordCount() const;

    // The current record's mark; empty when closed or empty.
    TBookmark bookmark() const;
    void setBookmark(const TBookmark& bookmark) { gotoBookmark(bookmark); }
    TBookmark getBookmark() const { return bookmark(); }
    // An empty mark does nothing; any other invalid one raises "<dataset>: Record not found".
    void gotoBookmark(const TBookmark& bookmark);
    void freeBookmark(TBookmark& bookmark) { bookmark = TBookmark{}; }
    bool bookmarkValid(const TBookmark& bookmark) const;

    // Nestable. While disabled the data sources hear nothing; the last EnableControls tells
    // them of a change of state and, when the dataset is open, of one data-set change.
    void disableControls() { ++disableCount_; if (disableCount_ == 1) disabledState_ = state_; }
    void enableControls();
    bool controlsDisabled() const { return disableCount_ > 0; }

    // Fields in order; the names are matched without regard to case.
    const std::vector<TField*>& fields() const { return fields_; }
    int fieldCount() const { return static_cast<int>(fields_.size()); }
    // Out of range: rtl::EListError "List index out of bounds (<i>)".
    TField& field(int index) const;
    TField* findField(std::string_view name) const;
    // A missing field raises "<dataset>: Field 'X' not found".
    TField& fieldByName(std::string_view name) const;
    // Whether the fields were declared (persistent) rather than made from the packet.
    bool hasPersistentFields() const { return dynamicFields_.empty() && !fields_.empty(); }

    // The stored value of a data field in a record (0-based), without moving; Null for a
    // computed field. Raises on a closed dataset or a record that does not exist.
    rtl::Variant recordValue(int record, const TField& field) const;

    NotifyEvent beforeOpen, afterOpen, beforeClose, afterClose, beforeScroll, afterScroll;
    NotifyEvent onCalcFields;

    bool readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) override;
    void loaded() override;

    // "<dataset>: Cannot perform this operation on a closed dataset".
    void checkActive() const;

protected:
    TDataSet() = default;
    // The data packet of an open or a refresh; called after BeforeOpen, so that the handler
    // may still change what is asked for.
    virtual DataPacket fetchPacket() = 0;
    // Opens the dataset on a packet that is already at hand.
    void openOn(DataPacket packet);

private:
    friend class TField;
    friend class TDataSource;

    struct Binding;
    // Takes the packet's rows, over whole where the fields keep them as they are: the packet is
    // left with its fields and no rows.
    Binding bind(DataPacket& packet, bool makeFields);
    void openWith(const std::function<DataPacket()>& fetch);
    void resetClosed();
    void loadCurrent();
    void checkBrowse() const;
    void position(int record, bool first, bool last, DataEvent event);
    void notify(DataEvent event, TField* field = nullptr);

    void addField(TField* field);
    void removeField(TField* field);
    void moveField(TField* field, int index);
    const rtl::Variant& currentValue(int slot) const;

    void addDataSource(TDataSource* source);
    void removeDataSource(TDataSource* source);

    bool active_ = false;
    bool streamedActive_ = false;
    DataSetState state_ = DataSetState::Inactive;
    std::vector<TField*> fields_;
    std::vector<std::unique_ptr<TField>> dynamicFields_;
    RecordStore records_;  // one slot per bound data field
    // The current record's values, unpacked when it is first read after a move.
    mutable std::vector<rtl::Variant> row_;
    mutable int rowOf_ = -1;
    int current_ = 0;
    bool bof_ = true;
    bool eof_ = true;
    std::uint64_t cursor_ = 0;
    int disableCount_ = 0;
    DataSetState disabledState_ = DataSetState::Inactive;
    std::vector<TDataSource*> dataSources_;
};

}  // namespace data
