/*
 * Builds an about box from an embedded form definition and moves six texts into and out of its
 * labels. The labels are found by component name, and writing and reading both walk the same name
 * list by position. A global pointer follows the box: the destructor clears it, while setting it
 * is left to the creator.
 */
#include "suite/FrmGnAcerc.h"

namespace suite {
namespace {

const ui::ClassRegistrar<TFrmGnAcerc> kFrmGnAcerc("TFrmGnAcerc");

// The value labels' names must match kValueLabels, since the lookups go by name. LblTitulo has a
// fixed width so that its centred text stays in the middle: 16 + 328 leaves another 16 of the 360
// client width. The value labels start without a caption until PGn_Acercade fills them.
constexpr std::string_view kDefinition = R"(object FrmGnAcerc: TFrmGnAcerc
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsDialog
  Caption = 'Acerca de Nubero'
  ClientHeight = 206
  ClientWidth = 360
  Position = poScreenCenter
  object LblTitulo: TLabel
    Left = 16
    Top = 12
    Width = 328
    Height = 16
    Alignment = taCenter
    AutoSize = False
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
  end
  object LblProgramaTit: TLabel
    Left = 16
    Top = 44
    Caption = 'Programa:'
  end
  object LblPrograma: TLabel
    Left = 150
    Top = 44
  end
  object LblFechaClienteTit: TLabel
    Left = 16
    Top = 68
    Caption = 'Fecha cliente:'
  end
  object LblFechaCliente: TLabel
    Left = 150
    Top = 68
  end
  object LblVersionClienteTit: TLabel
    Left = 16
    Top = 92
    Caption = 'Versi'#243'n cliente:'
  end
  object LblVersionCliente: TLabel
    Left = 150
    Top = 92
  end
  object LblFechaServidorTit: TLabel
    Left = 16
    Top = 116
    Caption = 'Fecha servidor:'
  end
  object LblFechaServidor: TLabel
    Left = 150
    Top = 116
  end
  object LblVersionServidorTit: TLabel
    Left = 16
    Top = 140
    Caption = 'Versi'#243'n servidor:'
  end
  object LblVersionServidor: TLabel
    Left = 150
    Top = 140
  end
  object BtnAceptar: TButton
    Left = 142
    Top = 170
    Width = 75
    Height = 25
    Caption = 'Aceptar'
    Default = True
    ModalResult = 1
    TabOrder = 0
  end
end
)";

}  // namespace

TFrmGnAcerc* FrmGnAcerc = nullptr;

TFrmGnAcerc::~TFrmGnAcerc() {
    // Only the box the global points to clears it, so freeing another box leaves the pointer
    // alone.
    if (FrmGnAcerc == this) FrmGnAcerc = nullptr;
}

std::vector<std::string_view> TFrmGnAcerc::definitions() {
    return {kDefinition};
}

void TFrmGnAcerc::PGn_Acercade(const std::string& titulo, const std::string& programa,
                               const std::string& fechaCliente, const std::string& versionCliente,
                               const std::string& fechaServidor, const std::string& versionServidor) {
    // The order must be that of kValueLabels: index 3, for example, pairs versionCliente with
    // LblVersionCliente. Pointers spare a copy of each text.
    const std::array<const std::string*, 6> texts{&titulo,         &programa,      &fechaCliente,
                                                  &versionCliente, &fechaServidor, &versionServidor};
    for (std::size_t i = 0; i < texts.size(); ++i) get<ui::TLabel>(kValueLabels[i]).setCaption(*texts[i]);
}

std::array<std::string, 6> TFrmGnAcerc::textos() const {
    std::array<std::string, 6> out;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = get<ui::TLabel>(kValueLabels[i]).caption();
    return out;
}

}  // namespace suite
