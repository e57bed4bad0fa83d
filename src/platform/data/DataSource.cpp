/*
 * Passes what a dataset reports on to the links and handlers attached to a data source. An event
 * enters through dataEvent, reaches the links first and then one of the source's two handlers.
 * Links and source hold plain pointers to each other, so each side's destructor undoes the
 * connection on the other. Changing the dataset or the enabled flag reaches the links as
 * activeChanged, without going through dataEvent.
 */
#include "data/DataSource.h"

#include <algorithm>

#include "ui/Definition.h"
#include "ui/Reader.h"

namespace data {
namespace {
const ui::ClassRegistrar<TDataSource> kDataSource("TDataSource");
}

TDataLink::~TDataLink() {
    // Leaves quietly: the derived link is already gone, so it hears no activeChanged.
    if (source_) {
        auto& links = source_->links_;
        links.erase(std::remove(links.begin(), links.end(), this), links.end());
    }
}

// Leaves the old source's list before joining the new one, so a link is listed by one source at
// most. activeChanged comes last, also when the new source is null, so an override already sees
// the new connection.
void TDataLink::setDataSource(TDataSource* source) {
    if (source == source_) return;
    if (source_) {
        auto& links = source_->links_;
        links.erase(std::remove(links.begin(), links.end(), this), links.end());
    }
    source_ = source;
    if (source_) source_->links_.push_back(this);
    activeChanged();
}

TDataSet* TDataLink::dataSet() const { return source_ ? source_->dataSet() : nullptr; }

bool TDataLink::active() const { return source_ && source_->state() != DataSetState::Inactive; }

// Links are detached by clearing source_ directly and hear no activeChanged. With the pointer
// cleared, a link destroyed later does not reach into a source that no longer exists.
TDataSource::~TDataSource() {
    if (dataSet_) dataSet_->removeDataSource(this);
    for (TDataLink* link : links_) link->source_ = nullptr;
    links_.clear();
}

void TDataSource::setDataSet(TDataSet* dataSet) {
    if (dataSet == dataSet_.get()) return;
    if (dataSet_) dataSet_->removeDataSource(this);
    dataSet_ = dataSet;
    if (dataSet_) dataSet_->addDataSource(this);
    tellLinksActiveChanged();
}

// For the links, disabling looks like closing the dataset, because state() then answers Inactive.
// OnStateChange is not raised here.
void TDataSource::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    tellLinksActiveChanged();
}

DataSetState TDataSource::state() const {
    return enabled_ && dataSet_ ? dataSet_->state() : DataSetState::Inactive;
}

void TDataSource::tellLinksActiveChanged() {
    // Iterates over a copy because activeChanged may add or remove links; each link is looked up
    // in the live list again just before its call.
    auto links = links_;
    for (TDataLink* link : links)
        if (std::find(links_.begin(), links_.end(), link) != links_.end()) link->activeChanged();
}

void TDataSource::dataSetGone() {
    dataSet_ = nullptr;
    tellLinksActiveChanged();
}

void TDataSource::dataEvent(DataEvent event, TField* field) {
    if (!enabled_) return;
    // A handler may free a link; only links still listed hear the event.
    auto links = links_;
    auto listed = [&](TDataLink* link) {
        return std::find(links_.begin(), links_.end(), link) != links_.end();
    };
    switch (event) {
        case DataEvent::UpdateState:
            for (TDataLink* link : links)
                if (listed(link)) link->activeChanged();
            // A change of state ends here, so OnDataChange is not raised for it.
            if (onStateChange) onStateChange(this);
            return;
        case DataEvent::DataSetChange:
            for (TDataLink* link : links)
                if (listed(link)) link->dataSetChanged();
            break;
        case DataEvent::DataSetScroll:
            for (TDataLink* link : links)
                if (listed(link)) link->dataSetScrolled();
            break;
        case DataEvent::RecordChange:
        case DataEvent::FieldChange:
            for (TDataLink* link : links)
                if (listed(link)) link->recordChanged(field);
            break;
        case DataEvent::LayoutChange:
            for (TDataLink* link : links)
                if (listed(link)) link->layoutChanged();
            break;
    }
    if (onDataChange) onDataChange(this, event == DataEvent::FieldChange ? field : nullptr);
}

bool TDataSource::readProperty(std::string_view name, const ui::DefValue& v, ui::Reader& reader) {
    if (name == "DataSet")
        reader.reference<TDataSet>(v, [this](TDataSet* dataSet) { setDataSet(dataSet); });
    else if (name == "Enabled") enabled_ = v.asBool();
    else if (name == "AutoEdit") autoEdit_ = v.asBool();
    else if (name == "OnDataChange") reader.bindEvent(onDataChange, v);
    else if (name == "OnStateChange") reader.bindEvent(onStateChange, v);
    else if (name == "Left" || name == "Top") v.asInteger();  // the designer's place for it
    else return ui::Component::readProperty(name, v, reader);
    return true;
}

}  // namespace data
