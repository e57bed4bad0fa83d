#pragma once
// The objects of a report template: pages, bands and memos. A definition nests them inside
// its report object:
//
//   object frxSlip: TfrxReport
//     object Page1: TfrxReportPage
//       PaperWidth = 210
//       PaperHeight = 297
//       LeftMargin = 10
//       object PageHeader1: TfrxPageHeader
//         Height = 8
//         object Memo1: TfrxMemoView
//           Left = 75
//           Width = 115
//           Height = 5
//           Text = '[gStFecTitulo]'
//         end
//       end
//       object MasterData1: TfrxMasterData
//         Height = 113
//         DataSet = frxDBQryNmContr
//         StartNewPage = True
//         Child = Child1
//       end
//     end
//   end
//
// Every measure is in millimetres: page sizes and margins from the paper's edges, a band's
// height, a memo's place from the top-left corner of its band. Each object is owned by the
// object it is nested in (a page by its report, a band by its page, a memo by its band), so
// the root owns only the report itself.

#include <string>
#include <vector>

#include "report/DBDataset.h"
#include "ui/Component.h"
#include "ui/Graphics.h"
#include "ui/Types.h"

namespace report {

class TfrxReport;
class TfrxBand;
class TfrxChild;

enum PrinterOrientation { poPortrait, poLandscape };

class TfrxReportPage : public ui::Component {
public:
    NM_COMPONENT_CLASS(TfrxReportPage)

    double paperWidth = 210;
    double paperHeight = 297;
    int paperSize = 9;  // the printer's paper code; 9 is A4
    PrinterOrientation orientation = poPortrait;
    double leftMargin = 10;
    double rightMargin = 10;
    double topMargin = 10;
    double bottomMargin = 10;

    double printableWidth() const { return paperWidth - leftMargin - rightMargin; }
    double printableBottom() const { return paperHeight - bottomMargin; }
    // The page's bands in the order of the definition.
    std::vector<TfrxBand*> bands() const;

    bool readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) override;
    void readParent(ui::Component& enclosing) override;
};

class TfrxMemoView;

// A horizontal strip of the page that prints as a whole; its memos stand inside it.
class TfrxBand : public ui::Component {
public:
    double height = 0;
    bool visible = true;
    // The band that prints right after this one, named in the definition by `Child`.
    TfrxChild* child() const;
    void setChild(TfrxChild* child);
    const std::string& childName() const { return childName_; }
    // The name of the script procedure that the designer ran before printing; kept, not run.
    std::string onBeforePrint;

    std::vector<TfrxMemoView*> memos() const;

    bool readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) override;
    void readParent(ui::Component& enclosing) override;

private:
    ui::Ref<TfrxBand> child_;
    std::string childName_;
};

// Printed at the top of every page.
class TfrxPageHeader : public TfrxBand {
public:
    NM_COMPONENT_CLASS(TfrxPageHeader)
};

// Printed once for each record of its dataset, or RowCount times without one.
class TfrxMasterData : public TfrxBand {
public:
    NM_COMPONENT_CLASS(TfrxMasterData)
    TfrxDBDataset* dataSet() const { return dataSet_.get(); }
    void setDataSet(TfrxDBDataset* dataSet) { dataSet_ = dataSet; }
    bool startNewPage = false;
    bool printIfDetailEmpty = false;
    bool printChildIfInvisible = false;
    int rowCount = 0;

    bool readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) override;

private:
    ui::Ref<TfrxDBDataset> dataSet_;
};

// Printed after the band that names it as its child.
class TfrxChild : public TfrxBand {
public:
    NM_COMPONENT_CLASS(TfrxChild)
};

// A text at a fixed place of its band. Its text mixes literals with expressions in brackets:
// [name] is a report variable, [Dataset."FIELD"] a field of a report dataset by its user
// name. A memo bound to a field (DataSet and DataField) shows that field's display text.
class TfrxMemoView : public ui::Component {
public:
    NM_COMPONENT_CLASS(TfrxMemoView)
    TfrxMemoView();

    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool visible = true;
    std::string text;
    ui::Font font;
    ui::Alignment alignment = ui::taLeftJustify;
    // A pattern of rtl::format ("%2.2n") for every numeric value the memo shows.
    std::string displayFormat;
    std::string dataField;
    TfrxDBDataset* dataSet() const { return dataSet_.get(); }
    void setDataSet(TfrxDBDataset* dataSet) { dataSet_ = dataSet; }
    bool bound() const { return dataSet_ && !dataField.empty(); }

    bool readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) override;
    void readParent(ui::Component& enclosing) override;

private:
    ui::Ref<TfrxDBDataset> dataSet_;
};

}  // namespace report

namespace ui {
template <>
struct EnumNames<report::PrinterOrientation> {
    static constexpr std::string_view names[] = {"poPortrait", "poLandscape"};
};
}  // namespace ui
