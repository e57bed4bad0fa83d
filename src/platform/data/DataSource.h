#pragma once
// Data sources connect data-aware controls to a dataset: the dataset tells its data sources
// what happened (DataEvent), and each source tells its OnDataChange and OnStateChange handlers
// and its links. A disabled source passes nothing on.

#include <functional>
#include <vector>

#include "data/DataSet.h"
#include "ui/Component.h"

namespace data {

class TDataSource;

// What a data-aware control holds to follow a data source. The source does not own its
// links; a link and a source may go in either order.
class TDataLink {
public:
    TDataLink() = default;
    TDataLink(const TDataLink&) = delete;
    TDataLink& operator=(const TDataLink&) = delete;
    virtual ~TDataLink();

    TDataSource* dataSource() const { return source_; }
    void setDataSource(TDataSource* source);
    // The source's dataset, or null.
    TDataSet* dataSet() const;
    // The source is enabled and its dataset is open.
    bool active() const;

protected:
    friend class TDataSource;
    virtual void activeChanged() {}
    virtual void dataSetChanged() {}
    virtual void dataSetScrolled() { dataSetChanged(); }
    virtual void recordChanged(TField* field) { dataSetChanged(); }
    virtual void layoutChanged() { dataSetChanged(); }

private:
    TDataSource* source_ = nullptr;
};

class TDataSource : public ui::Component {
public:
    NM_COMPONENT_CLASS(TDataSource)
    using DataChangeEvent = std::function<void(ui::Component* Sender, TField* Field)>;
    using NotifyEvent = std::function<void(ui::Component* Sender)>;

    ~TDataSource() override;

    TDataSet* dataSet() const { return dataSet_.get(); }
    void setDataSet(TDataSet* dataSet);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool autoEdit() const { return autoEdit_; }
    void setAutoEdit(bool autoEdit) { autoEdit_ = autoEdit; }
    // The dataset's state; Inactive without a dataset or while disabled.
    DataSetState state() const;

    // The dataset opened, moved, was refreshed or had its controls enabled again; Field is
    // the changed field for a change of one field, null otherwise.
    DataChangeEvent onDataChange;
    // The dataset opened or closed.
    NotifyEvent onStateChange;

    bool readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) override;

private:
    friend class TDataSet;
    friend class TDataLink;
    void dataEvent(DataEvent event, TField* field);
    void dataSetGone();
    void tellLinksActiveChanged();

    ui::Ref<TDataSet> dataSet_;
    bool enabled_ = true;
    bool autoEdit_ = true;
    std::vector<TDataLink*> links_;
};

}  // namespace data
