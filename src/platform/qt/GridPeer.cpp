// The data grid: a table view over the grid's dataset, with the grid's columns, titles and
// widths, and the suite grid's row colours (A and B by turns, the focus colour on the current
// record). The rows are read once per change of the dataset and the current row follows its
// moves; a row that the user clicks becomes the dataset's current record.

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QTableView>

#include "data/DBGrids.h"
#include "qt/PeerRegistry.h"
#include "qt/WidgetPeer.h"
#include "suite/NuberoDBgrid.h"
#include "ui/Forms.h"

namespace nmqt {
namespace {

class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(data::TDBGrid& grid) : grid_(grid), suite_(dynamic_cast<suite::TNuberoDBgrid*>(&grid)) {}

    void reload() {
        beginResetModel();
        titles_ = grid_.titles();
        rows_ = grid_.rows();
        endResetModel();
    }
    // The current record changed: its row and the one before it take their colours again.
    void currentChanged() {
        if (!rows_.empty())
            emit dataChanged(index(0, 0), index(static_cast<int>(rows_.size()) - 1, static_cast<int>(titles_.size()) - 1),
                             {Qt::BackgroundRole, Qt::ForegroundRole});
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : static_cast<int>(rows_.size()); }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(titles_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
        const auto& row = rows_[static_cast<std::size_t>(index.row())];
        switch (role) {
        case Qt::DisplayRole:
            return index.column() < static_cast<int>(row.size()) ? toQString(row[static_cast<std::size_t>(index.column())])
                                                                 : QString();
        case Qt::BackgroundRole: return toQColor(rowColor(index.row()));
        case Qt::ForegroundRole: {
            // Text stays readable on a dark row colour (the focus colour is blue).
            QColor back = toQColor(rowColor(index.row()));
            return back.lightness() < 110 ? QColor(Qt::white) : toQColor(grid_.font().color);
        }
        default: return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole) return {};
        if (orientation == Qt::Horizontal && section < static_cast<int>(titles_.size()))
            return toQString(titles_[static_cast<std::size_t>(section)]);
        return {};
    }

private:
    rtl::Color rowColor(int row) const {
        data::TDataSet* ds = grid_.dataSet();
        bool current = ds && ds->active() && ds->recNo() == row + 1;
        if (suite_) return suite_->colorFila(row + 1, current);
        return current ? rtl::clHighlight : grid_.color();
    }
    data::TDBGrid& grid_;
    suite::TNuberoDBgrid* suite_;
    std::vector<std::string> titles_;
    std::vector<std::vector<std::string>> rows_;
};

class GridPeer : public WidgetPeer {
public:
    explicit GridPeer(data::TDBGrid& grid)
        : WidgetPeer(grid, new QTableView(parentWidgetFor(grid))), grid_(grid), model_(grid) {
        view()->setModel(&model_);
        view()->setSelectionBehavior(QAbstractItemView::SelectRows);
        view()->setSelectionMode(QAbstractItemView::SingleSelection);
        view()->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view()->setTabKeyNavigation(true);
        view()->verticalHeader()->setDefaultSectionSize(18);
        view()->verticalHeader()->setFixedWidth(12);
        view()->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // The rows' own colours show the current record; the view's selection would hide them.
        QPalette palette = view()->palette();
        palette.setColor(QPalette::Highlight, Qt::transparent);
        palette.setColor(QPalette::HighlightedText, palette.color(QPalette::Text));
        view()->setPalette(palette);
        QObject::connect(view()->selectionModel(), &QItemSelectionModel::currentRowChanged,
                         [this](const QModelIndex& current) {
                             if (syncing() || !current.isValid()) return;
                             int recNo = current.row() + 1;
                             userAction([this, recNo] {
                                 data::TDataSet* ds = grid_.dataSet();
                                 if (!ds || !ds->active() || ds->recNo() == recNo) return;
                                 ui::application().deliver(&grid_, [ds, recNo] { ds->setRecNo(recNo); });
                             });
                         });
    }
    ~GridPeer() override {
        // The view must not read the model once it is gone.
        if (widget()) view()->setModel(nullptr);
    }
    void syncAll() override {
        WidgetPeer::syncAll();
        Syncing guard(*this);
        reload();
    }

protected:
    void applyOther(ui::Change what) override {
        switch (what) {
        case ui::Change::Data:
            // A move to another record (First, a bookmark, a click) changes only the current
            // row; reading the rows again would compute every record's looked-up fields again.
            if (sameRecords()) applyCurrent();
            else reload();
            break;
        case ui::Change::Items: reload(); break;
        case ui::Change::Selection:
            if (!reloading_) applyCurrent();
            break;
        case ui::Change::Style: model_.currentChanged(); break;
        default: break;
        }
    }
    void applyColor() override {
        WidgetPeer::applyColor();
        QPalette palette = view()->palette();
        palette.setColor(QPalette::Base, toQColor(grid_.color()));
        view()->setPalette(palette);
    }

private:
    // The records shown are the ones the dataset holds now: the same opening, as many rows.
    bool sameRecords() const {
        data::TDataSet* ds = grid_.dataSet();
        if (!ds || !ds->active()) return records_ == 0 && model_.rowCount({}) == 0;
        return ds->bookmark().cursor == records_ && ds->recordCount() == model_.rowCount({});
    }
    void reload() {
        // Reading the rows walks the dataset, which tells its grid again when it is done.
        if (reloading_) return;
        reloading_ = true;
        model_.reload();
        reloading_ = false;
        data::TDataSet* ds = grid_.dataSet();
        records_ = ds && ds->active() ? ds->bookmark().cursor : 0;
        // The widths of the grid's own columns, or the fields' display widths.
        int shown = 0;
        for (const auto& column : grid_.columns()) {
            if (!column->visible()) continue;
            view()->setColumnWidth(shown++, column->width());
        }
        applyCurrent();
    }
    void applyCurrent() {
        data::TDataSet* ds = grid_.dataSet();
        int row = ds && ds->active() ? ds->recNo() - 1 : -1;
        if (row >= 0 && row < model_.rowCount({})) {
            view()->setCurrentIndex(model_.index(row, std::max(0, view()->currentIndex().column())));
            view()->scrollTo(model_.index(row, 0));
        }
        model_.currentChanged();
    }
    QTableView* view() const { return static_cast<QTableView*>(widget()); }
    data::TDBGrid& grid_;
    GridModel model_;
    bool reloading_ = false;
    std::uint64_t records_ = 0;  // the dataset's opening that the rows were read from
};

const PeerRegistrar<data::TDBGrid, GridPeer> kGridPeer(2);

}  // namespace
}  // namespace nmqt
