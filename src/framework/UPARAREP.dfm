object frmFormaReporte: TfrmFormaReporte
  Left = 0
  Top = 0
  Align = alClient
  BorderIcons = []
  BorderStyle = bsNone
  Caption = 'frmFormaReporte'
  ClientHeight = 500
  ClientWidth = 640
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  KeyPreview = True
  Menu = MainMenu1
  OldCreateOrder = False
  Position = poDefault
  Visible = True
  OnClose = FormClose
  OnKeyPress = FormKeyPress
  OnShow = FormCreate
  PixelsPerInch = 96
  TextHeight = 13
  object GridPanel1: TPanel
    Left = 0
    Top = 0
    Width = 640
    Height = 41
    Align = alTop
    BevelOuter = bvNone
    TabOrder = 0
    object PnlMenu: TPanel
      Left = 0
      Top = 0
      Width = 453
      Height = 41
      Align = alLeft
      BevelOuter = bvNone
      TabOrder = 0
      object LblEmpresa: TLabel
        Left = 8
        Top = 13
        Width = 41
        Height = 13
        Caption = 'Empresa'
      end
      object cmbEmpresa: TLxCmbCodigo
        Left = 56
        Top = 9
        Width = 297
        Height = 21
        Style = csDropDownList
        Color = clInfoBk
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Tahoma'
        Font.Style = [fsBold]
        ParentFont = False
        TabOrder = 0
        OnChange = cmbEmpresaChange
      end
      object NotasNubero: TKNotas
        Left = 368
        Top = 6
        Width = 28
        Height = 28
        Hint = 'Notas Nubero'
        Flat = True
        ParentShowHint = False
        ShowHint = True
        OnClick = NotasNuberoClick
        OnMouseEnter = ObjectMouseEnter
        OnMouseLeave = ObjectMouseLeave
      end
    end
    object PnlNubero: TPanel
      Left = 454
      Top = 0
      Width = 186
      Height = 41
      Align = alRight
      BevelOuter = bvNone
      TabOrder = 1
      object ImgNubero: TImage
        Left = 8
        Top = 4
        Width = 170
        Height = 33
        Hint = 'Acerca de Nubero'
        ParentShowHint = False
        ShowHint = True
        OnClick = ImgNuberoClick
        OnMouseEnter = ObjectMouseEnter
        OnMouseLeave = ObjectMouseLeave
      end
    end
  end
  object PnlFrmPrncpal: TPanel
    Left = 0
    Top = 41
    Width = 640
    Height = 459
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 1
    object Panel2: TPanel
      Left = 1
      Top = 1
      Width = 638
      Height = 457
      Align = alClient
      BevelInner = bvRaised
      BevelOuter = bvLowered
      TabOrder = 0
      object ScBFrm: TScrollBox
        Left = 6
        Top = 6
        Width = 626
        Height = 423
        TabOrder = 0
        object Label1: TLabel
          Left = 56
          Top = 278
          Width = 87
          Height = 13
          Caption = 'Subt'#237'tulo Reporte'
        end
        object EdtTitulo: TEdit
          Left = 150
          Top = 275
          Width = 400
          Height = 21
          TabOrder = 2
        end
        object DBGFrm: TNuberoDBgrid
          Left = 32
          Top = 100
          Width = 560
          Height = 151
          DataSource = DtsFrm
          TabOrder = 0
          ColorFilaA = clWhite
          ColorFilaB = clWhite
          ColorFoco = clBlue
        end
        object PnlOkCancel: TPanel
          Left = 145
          Top = 330
          Width = 323
          Height = 41
          BevelOuter = bvNone
          TabOrder = 1
          object DBQbe1: TLxDBQbe
            Left = 4
            Top = 6
            Width = 75
            Height = 28
            Hint = 'Selecci'#243'n y ordenamientos'
            Caption = '&Selecci'#243'n'
            Flat = True
            ParentShowHint = False
            ShowHint = True
            OnMouseEnter = ObjectMouseEnter
            OnMouseLeave = ObjectMouseLeave
          end
          object BitBtnPrelimin: TBitBtn
            Left = 84
            Top = 6
            Width = 75
            Height = 28
            Hint = 'Presentaci'#243'n Preliminar'
            Caption = '&Preliminar'
            ParentShowHint = False
            ShowHint = True
            TabOrder = 0
            OnMouseEnter = ObjectMouseEnter
            OnMouseLeave = ObjectMouseLeave
          end
          object BitBtnImprimir: TBitBtn
            Left = 164
            Top = 6
            Width = 75
            Height = 28
            Hint = 'Imprimir'
            Caption = '&Imprimir'
            ParentShowHint = False
            ShowHint = True
            TabOrder = 1
            OnMouseEnter = ObjectMouseEnter
            OnMouseLeave = ObjectMouseLeave
          end
          object BitBtnCancelar: TBitBtn
            Left = 244
            Top = 6
            Width = 75
            Height = 28
            Hint = 'Cancelar Proceso'
            Caption = '&Cancelar'
            Kind = bkCancel
            ParentShowHint = False
            ShowHint = True
            TabOrder = 2
            Visible = False
            OnClick = BitBtnCancelarClick
          end
          object BitBtnAyuda: TBitBtn
            Left = 244
            Top = 6
            Width = 75
            Height = 28
            Hint = 'Ayuda'
            Caption = 'Ay&uda'
            Kind = bkHelp
            ParentShowHint = False
            ShowHint = True
            TabOrder = 3
            Visible = False
            OnClick = BitBtnAyudaClick
          end
        end
      end
      object PnlStatus: TPanel
        Left = 6
        Top = 429
        Width = 626
        Height = 22
        Align = alBottom
        BevelOuter = bvNone
        TabOrder = 1
        object PnlHint: TPanel
          Left = 0
          Top = 0
          Width = 270
          Height = 22
          Align = alLeft
          BevelOuter = bvLowered
          Caption = 'Nubero HCM'
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clWindowText
          Font.Height = -11
          Font.Name = 'Tahoma'
          Font.Style = [fsItalic]
          ParentFont = False
          TabOrder = 0
        end
        object pnlUsuario: TPanel
          Left = 270
          Top = 0
          Width = 130
          Height = 22
          Align = alLeft
          BevelOuter = bvLowered
          Caption = 'pnlUsuario'
          TabOrder = 1
        end
        object pnlPrograma: TPanel
          Left = 400
          Top = 0
          Width = 80
          Height = 22
          Align = alLeft
          BevelOuter = bvLowered
          Caption = 'pnlPrograma'
          TabOrder = 2
        end
        object pnlEmpresa: TPanel
          Left = 480
          Top = 0
          Width = 136
          Height = 22
          Align = alClient
          BevelOuter = bvLowered
          TabOrder = 3
          object dbtEmpresa: TDBText
            Left = 2
            Top = 4
            Width = 132
            Height = 13
            Alignment = taCenter
            DataField = 'INI_EMPR'
            DataSource = DtsGnEmpre
          end
        end
        object pnlMotor: TPanel
          Left = 616
          Top = 0
          Width = 10
          Height = 22
          Align = alRight
          BevelOuter = bvLowered
          ParentBackground = False
          TabOrder = 4
        end
      end
    end
  end
  object MainMenu1: TMainMenu
    object Archivo1: TMenuItem
      Caption = '&Archivo'
      object PresentacinPreliminar1: TMenuItem
        Caption = 'Presentaci'#243'n Preliminar'
      end
      object Imprimir1: TMenuItem
        Caption = 'Imprimir ...'
      end
      object PrepararPgina1: TMenuItem
        Caption = 'Preparar P'#225'gina ...'
      end
    end
    object Exportar1: TMenuItem
      Caption = 'E&xportar'
      object Texto1: TMenuItem
        Caption = 'Texto'
      end
      object Dbase1: TMenuItem
        Caption = 'Dbase'
      end
      object Paradox1: TMenuItem
        Caption = 'Paradox'
      end
    end
    object Vacio01: TMenuItem
      Caption = '                                                                '
      Enabled = False
    end
    object InfoBde: TMenuItem
    end
  end
  object PpMGrilla: TPopupMenu
    object ColorFoco1: TMenuItem
      Caption = 'Color Foco'
    end
    object DesactivarColores1: TMenuItem
      Caption = 'Desactivar Colores'
    end
    object ColoresDefault1: TMenuItem
      Caption = 'Colores Default'
    end
    object ColorFilaA1: TMenuItem
      Caption = 'Color Fila A'
    end
    object ColorFilaB1: TMenuItem
      Caption = 'Color Fila B'
    end
  end
  object Exportar: TSaveDialog
    DefaultExt = 'txt'
    Title = 'Nubero - Exportar '
  end
  object ColorGrilla: TColorDialog
  end
  object ApplicationEvents: TApplicationEvents
    OnModalBegin = ApplicationEventsModalBegin
    OnModalEnd = ApplicationEventsModalEnd
  end
  object DCOMCnction: SDCOMConnection
  end
  object DtsFrm: TDataSource
  end
  object CdsGnEmpre: TClientDataSet
    Params = <
      item
        DataType = ftSmallint
        Name = 'PSM_COD_EMPR'
        ParamType = ptInput
      end>
    ProviderName = 'DtsGnEmpre'
    RemoteServer = DCOMCnction
    object CdsGnEmpreCOD_EMPR: TSmallintField
      FieldName = 'COD_EMPR'
      Required = True
    end
    object CdsGnEmpreINI_EMPR: TStringField
      FieldName = 'INI_EMPR'
      Required = True
      FixedChar = True
      Size = 10
    end
    object CdsGnEmpreNOM_EMPR: TStringField
      FieldName = 'NOM_EMPR'
      Required = True
      FixedChar = True
      Size = 80
    end
    object CdsGnEmpreBMP_REPO: TBlobField
      FieldName = 'BMP_REPO'
    end
    object CdsGnEmpreNIT_EMPR: TFloatField
      FieldName = 'NIT_EMPR'
      Required = True
    end
    object CdsGnEmprePAI_EMPR: TSmallintField
      FieldName = 'PAI_EMPR'
    end
  end
  object DtsGnEmpre: TDataSource
    DataSet = CdsGnEmpre
  end
  object QryGnUempr: SClientDataSet
    Params = <
      item
        DataType = ftString
        Name = 'P_COD_USUA'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPGnUempr'
    RemoteServer = DCOMCnction
  end
end
