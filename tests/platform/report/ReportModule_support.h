/*
 * Defines a data module from a text definition, with one dataset, one report and the handlers they
 * call, plus rows to fill it. When the dataset moves to a record, the scroll handler sets title,
 * and the report then asks for gStTitulo and receives that title, so a page's header is right only
 * if the move came first. The handlers note their calls in events, which lets tests check this
 * order. Call openEmployees() before preparing the report.
 */
#pragma once
// A data module with a report of a page header, a master band on a client dataset and one
// child band, as the report tests share it.

#include <string>
#include <string_view>
#include <vector>

#include "data/ClientDataSet.h"
#include "report/PDFExport.h"
#include "report/Report.h"
#include "ui/Forms.h"

namespace reporttest {

// Handler names in this text must match those the class publishes. Report sizes are in
// millimetres, and a memo's Left and Top count from its band: MemoTitulo's Left of 75 plus the
// margin of 10 puts it at 85 on the page. StartNewPage gives each record its own page, and Child1
// follows the master band. SUE_BASI appears in three memos to compare their formatting: with the
// memo's own format, with none, and bound through DataField. Tests replace the text "Child =
// Child1", so keep it as written.
inline constexpr std::string_view kModule = R"(
object DtmSlip: TDtmSlip
  object QryEmpl: TClientDataSet
    AfterScroll = QryEmplAfterScroll
    object QryEmplCOD_EMPL: TStringField
      FieldName = 'COD_EMPL'
      Size = 10
    end
    object QryEmplNOM_EMPL: TStringField
      FieldName = 'NOM_EMPL'
      Size = 30
    end
    object QryEmplSUE_BASI: TFloatField
      FieldName = 'SUE_BASI'
      DisplayFormat = '#,##0.00'
    end
  end
  object frxDBQryEmpl: TfrxDBDataset
    UserName = 'QryEmpl'
    DataSet = QryEmpl
    BCDToCurrency = False
  end
  object frxPDFExport1: TfrxPDFExport
    Author = 'FastReport'
    Subject = 'FastReport PDF export'
    ProtectionFlags = [ePrint, eModify, eCopy, eAnnot]
  end
  object frxDesigner1: TfrxDesigner
    DefaultFont.Name = 'Arial'
    TemplateExt = 'fr3'
  end
  object frxSlip: TfrxReport
    Version = '5.6.1'
    OnGetValue = frxSlipGetValue
    OnPreview = frxSlipPreview
    PreviewOptions.AllowEdit = False
    PreviewOptions.Buttons = [pbPrint, pbExport, pbZoom]
    PrintOptions.Printer = 'Por defecto'
    DataSets = <
      item
        DataSet = frxDBQryEmpl
        DataSetName = 'QryEmpl'
      end>
    Variables = <
      item
        Name = ' Reporte'
      end
      item
        Name = 'gStTitulo'
        Value = Null
      end
      item
        Name = 'gStVacio'
        Value = Null
      end>
    object Page1: TfrxReportPage
      PaperWidth = 210
      PaperHeight = 297
      PaperSize = 9
      LeftMargin = 10
      RightMargin = 10
      TopMargin = 10
      BottomMargin = 10
      object PageHeader1: TfrxPageHeader
        Height = 8.0
        Top = 5.0
        object MemoTitulo: TfrxMemoView
          Left = 75.0
          Width = 115.0
          Height = 5.0
          Text = '[gStTitulo]'
          Alignment = taRightJustify
          Font.Name = 'Arial'
          Font.Height = -13
          Font.Style = [fsBold]
        end
      end
      object MasterData1: TfrxMasterData
        Height = 20.0
        DataSet = frxDBQryEmpl
        StartNewPage = True
        PrintIfDetailEmpty = True
        Child = Child1
        object MemoNombre: TfrxMemoView
          Left = 20.0
          Top = 2.0
          Width = 54.0
          Height = 4.0
          Text = '[QryEmpl."COD_EMPL"] - [QryEmpl."NOM_EMPL"]'
          Font.Height = -8
        end
        object MemoSueldo: TfrxMemoView
          Left = 150.0
          Width = 40.0
          Height = 4.0
          Text = 'S/. [QryEmpl."SUE_BASI"]'
          DisplayFormat = '%2.2n'
          Alignment = taRightJustify
        end
        object MemoPlano: TfrxMemoView
          Top = 8.0
          Width = 30.0
          Height = 4.0
          Text = '[QryEmpl."SUE_BASI"]'
        end
        object MemoVacio: TfrxMemoView
          Top = 12.0
          Width = 30.0
          Height = 4.0
          Text = '<[gStVacio]>'
        end
      end
      object Child1: TfrxChild
        Height = 10.0
        object MemoCampo: TfrxMemoView
          Top = 1.0
          Width = 30.0
          Height = 4.0
          DataSet = frxDBQryEmpl
          DataField = 'SUE_BASI'
        end
      end
    end
  end
end
)";

// The members that hold the handlers' results are public, so that tests can read them, or set the
// title themselves.
class TDtmSlip : public ui::DataModule {
public:
    NM_COMPONENT_CLASS(TDtmSlip)
    TDtmSlip() {
        // The definition refers to handlers by name, so each name must be published before the
        // definition is read. The constructor is early enough, as the module exists before a
        // reader fills it.
        publish("QryEmplAfterScroll", &TDtmSlip::QryEmplAfterScroll);
        publish("frxSlipGetValue", &TDtmSlip::frxSlipGetValue);
        publish("frxSlipPreview", &TDtmSlip::frxSlipPreview);
    }
    // The view points into a constant that lives as long as the program, so it stays valid after
    // the return.
    static std::vector<std::string_view> definitions() { return {kModule}; }

    // The owner works out each record's title when the dataset moves to it.
    void QryEmplAfterScroll(data::TDataSet& dataSet) {
        title = "Boleta " + dataSet.fieldByName("COD_EMPL").asString();
        events.push_back("scroll " + dataSet.fieldByName("COD_EMPL").asString());
    }
    // Each question is noted, but gStTitulo alone gets an answer. For other names Value is left as
    // it came, so gStVacio keeps the Null of its definition.
    void frxSlipGetValue(const std::string& VarName, rtl::Variant& Value) {
        events.push_back("value " + VarName);
        if (VarName == "gStTitulo") Value = title;
    }
    // Runs when the preview exists but is not yet shown, so it opens with the icons and caption
    // set here. Both pointers are tested because the cast gives null for another kind of sender,
    // and the report has no preview outside ShowReport.
    void frxSlipPreview(ui::Component* Sender) {
        previewSender = Sender;
        auto* report = dynamic_cast<report::TfrxReport*>(Sender);
        if (report && report->preview()) {
            report->preview()->setBorderIcons({ui::biSystemMenu});
            report->preview()->setCaption("Reporte Boleta ZELORIA");
        }
    }

    // Both accessors find their component by the name it has in the definition, so a name changed
    // there must be changed here too.
    report::TfrxReport& report() { return get<report::TfrxReport>("frxSlip"); }
    data::TClientDataSet& qry() { return get<data::TClientDataSet>("QryEmpl"); }

    // Opens the employees on rows of code, name and salary.
    void openEmployees(const std::vector<std::vector<rtl::Variant>>& rows) {
        // The columns repeat the names and sizes of the definition's fields, and each row must
        // give its values in this order.
        data::DataPacket packet{{{"COD_EMPL", data::FieldType::String, 10},
                                 {"NOM_EMPL", data::FieldType::String, 30},
                                 {"SUE_BASI", data::FieldType::Float}},
                                rows};
        qry().setData(packet);
        // Drops any scroll noted while the data was loaded, so that a test sees the events it
        // causes itself. The title is not reset.
        events.clear();
    }

    std::string title;
    std::vector<std::string> events;
    // The sender of the latest OnPreview, null until there is one. The module does not own it.
    ui::Component* previewSender = nullptr;
};

// The values are chosen for their output: 1234.5 needs a thousands separator and a second decimal,
// 0.0 must still print as 0.00, and Begoña has a letter outside ASCII.
inline std::vector<std::vector<rtl::Variant>> threeEmployees() {
    return {{rtl::Variant("E001"), rtl::Variant("ANA"), rtl::Variant(1234.5)},
            {rtl::Variant("E002"), rtl::Variant("LUIS"), rtl::Variant(800.0)},
            {rtl::Variant("E003"), rtl::Variant("Begoña"), rtl::Variant(0.0)}};
}

}  // namespace reporttest
