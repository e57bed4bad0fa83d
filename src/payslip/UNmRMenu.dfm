object FrmMenu: TFrmMenu
  Left = 0
  Top = 0
  BorderIcons = []
  BorderStyle = bsSingle
  Caption = 'Listados Seguridad Social'
  ClientHeight = 222
  ClientWidth = 263
  Color = clBtnFace
  Position = poScreenCenter
  Visible = False
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 13
  object PnlNubero: TPanel
    Left = 0
    Top = 0
    Width = 263
    Height = 49
    Align = alTop
    BevelOuter = bvNone
    TabOrder = 0
    object ImgNubero: TImage
      Left = 8
      Top = 8
      Width = 170
      Height = 33
      Hint = 'Acerca de Nubero'
      ParentShowHint = False
      ShowHint = True
    end
  end
  object RdoGrpOpciones: TRadioGroup
    Left = 16
    Top = 60
    Width = 231
    Height = 105
    Caption = '  Opciones de Reportes  '
    Items.Strings = (
      'Detallado'
      'Resumido')
    TabOrder = 1
  end
  object BitBtnAceptar: TBitBtn
    Left = 40
    Top = 180
    Width = 81
    Height = 28
    Caption = '&Aceptar'
    Default = True
    ModalResult = mrOk
    TabOrder = 2
    OnClick = BitBtnAceptarClick
  end
  object BitBtn2: TBitBtn
    Left = 142
    Top = 180
    Width = 81
    Height = 28
    Cancel = True
    Caption = '&Cancelar'
    ModalResult = mrCancel
    TabOrder = 3
    OnClick = BitBtn2Click
  end
end
