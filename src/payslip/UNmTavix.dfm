inherited FrmNmTavix: TFrmNmTavix
  Caption = 'GESTION Y ADMON. DE REC. HUMANOS - N'#243'mina - Reporte Boleta ZELORIA'
  ClientHeight = 558
  ClientWidth = 674
  inherited GridPanel1: TPanel
    Width = 674
    inherited PnlMenu: TPanel
      Width = 487
    end
    inherited PnlNubero: TPanel
      Left = 488
    end
  end
  inherited PnlFrmPrncpal: TPanel
    Width = 674
    Height = 495
    inherited Panel2: TPanel
      Width = 672
      Height = 493
      inherited ScBFrm: TScrollBox
        Width = 660
        Height = 459
        inherited Label1: TLabel
          Left = 56
          Top = 278
        end
        inherited EdtTitulo: TEdit
          Left = 40
          Top = 275
          Width = 552
          TabOrder = 2
        end
        inherited DBGFrm: TNuberoDBgrid
          Left = 32
          Top = 260
          Width = 604
          Height = 151
          TabOrder = 0
          Columns = <
            item
              Expanded = False
              FieldName = 'COD_EMPL'
              Width = 90
              Visible = True
            end
            item
              Expanded = False
              FieldName = 'NOM_EMPL'
              Width = 198
              Visible = True
            end
            item
              Expanded = False
              FieldName = 'APE_EMPL'
              Width = 198
              Visible = True
            end
            item
              Expanded = False
              FieldName = 'NRO_CONT'
              Width = 89
              Visible = True
            end
            item
              Expanded = False
              FieldName = 'COD_CARG'
              Visible = True
            end
            item
              Expanded = False
              FieldName = 'COD_CENP'
              Width = 74
              Visible = True
            end
            item
              Expanded = False
              FieldName = 'TIP_CONT'
              Width = 73
              Visible = True
            end
            item
              Expanded = False
              FieldName = 'TIP_SALA'
              Width = 64
              Visible = True
            end
            item
              Expanded = False
              FieldName = 'COD_CCOS'
              Width = 81
              Visible = True
            end
            item
              Expanded = False
              FieldName = 'IND_ACTI'
              Width = 100
              Visible = True
            end
            item
              Expanded = False
              FieldName = 'COD_TNOM'
              Visible = True
            end>
        end
        inherited PnlOkCancel: TPanel
          Left = 145
          Top = 410
          Width = 323
          TabOrder = 1
          inherited DBQbe1: TLxDBQbe
            Tag = 1
            OnClick = DBQbe1Click
            OnSetupParametros = DBQbe1SetupParametros
            ExcluirCampos.Strings = (
              'CON_FIJ1'
              'CON_FIJ2'
              'CON_FIJ3'
              'SUE_BASI'
              'PAI_EXTR')
          end
          inherited BitBtnPrelimin: TBitBtn
            OnClick = BitBtnReporte
          end
          inherited BitBtnImprimir: TBitBtn
            OnClick = BitBtnReporte
          end
          inherited BitBtnCancelar: TBitBtn
            TabOrder = 2
          end
          inherited BitBtnAyuda: TBitBtn
            TabOrder = 3
          end
        end
        object LblNroReg: TLabel
          Left = 33
          Top = 240
          Width = 50
          Height = 14
          Caption = 'LblNroReg'
        end
        object Panel1: TPanel
          Left = 16
          Top = 8
          Width = 633
          Height = 225
          BevelInner = bvRaised
          BevelOuter = bvLowered
          TabOrder = 3
          object Label2: TLabel
            Left = 16
            Top = 14
            Width = 62
            Height = 13
            Caption = 'Fecha Inicial'
          end
          object Label3: TLabel
            Left = 120
            Top = 14
            Width = 55
            Height = 13
            Caption = 'Fecha Final'
          end
          object LblBanco: TLabel
            Left = 22
            Top = 128
            Width = 29
            Height = 13
            Caption = 'Banco'
          end
          object Label4: TLabel
            Left = 18
            Top = 169
            Width = 109
            Height = 13
            Caption = 'Mensaje Institucional'
          end
          object EdtFecInicial: TEdit
            Left = 16
            Top = 30
            Width = 81
            Height = 22
            TabOrder = 0
            OnExit = EdtFecInicialExit
          end
          object KFInicial: TLxFecha
            Left = 95
            Top = 28
            Width = 22
            Height = 22
            Flat = True
            NumGlyphs = 2
            OnClick = KFInicialClick
          end
          object EdtFecFinal: TEdit
            Left = 122
            Top = 30
            Width = 81
            Height = 22
            TabOrder = 1
            OnExit = EdtFecFinalExit
          end
          object KFFinal: TLxFecha
            Left = 201
            Top = 28
            Width = 22
            Height = 22
            Flat = True
            NumGlyphs = 2
            OnClick = KFFinalClick
          end
          object RdGrpTablas: TRadioGroup
            Left = 229
            Top = 14
            Width = 170
            Height = 39
            Caption = 'Fuente Datos'
            Columns = 2
            ItemIndex = 0
            Items.Strings = (
              'Prenomina'
              'Acumulados')
            TabOrder = 9
            OnClick = RdGrpTablasClick
          end
          object GrpBoxtip_nomi: TGroupBox
            Left = 17
            Top = 59
            Width = 255
            Height = 67
            Caption = ' Tipos de N'#243'mina '
            TabOrder = 2
            object ChkBoxnom_norm: TCheckBox
              Left = 5
              Top = 13
              Width = 56
              Height = 17
              Caption = 'Normal'
              Checked = True
              State = cbChecked
              TabOrder = 0
            end
            object ChkBoxnom_adic: TCheckBox
              Left = 93
              Top = 13
              Width = 66
              Height = 17
              Caption = 'Adicional'
              TabOrder = 1
            end
            object ChkBoxnom_extr: TCheckBox
              Left = 169
              Top = 13
              Width = 80
              Height = 17
              Caption = 'Extran'#243'mina'
              TabOrder = 2
            end
            object ChkBoxnom_vaca: TCheckBox
              Left = 5
              Top = 29
              Width = 80
              Height = 17
              Caption = 'Vacaciones'
              TabOrder = 3
            end
            object ChkBoxnom_cesa: TCheckBox
              Left = 93
              Top = 29
              Width = 71
              Height = 17
              Caption = 'CTS'
              TabOrder = 4
            end
            object ChkBoxnom_prim: TCheckBox
              Left = 169
              Top = 29
              Width = 79
              Height = 17
              Caption = 'Gratificaci'#243'n'
              TabOrder = 5
            end
            object ChkBoxnom_defi: TCheckBox
              Left = 5
              Top = 45
              Width = 66
              Height = 17
              Caption = 'Definitiva'
              TabOrder = 6
            end
            object ChkBoxnom_prix: TCheckBox
              Left = 93
              Top = 45
              Width = 156
              Height = 17
              Caption = 'Gratificaci'#243'n Extraordinaria'
              TabOrder = 7
            end
          end
          object GrpBoxSalBase: TGroupBox
            Left = 276
            Top = 59
            Width = 123
            Height = 67
            Caption = 'Incluir en Salario Base'
            TabOrder = 3
            object ChkBoxConFij1: TCheckBox
              Left = 13
              Top = 13
              Width = 93
              Height = 17
              Caption = 'Concepto Fijo 1'
              Checked = True
              State = cbChecked
              TabOrder = 0
            end
            object ChkBoxConFij2: TCheckBox
              Left = 13
              Top = 29
              Width = 98
              Height = 17
              Caption = 'Concepto Fijo 2'
              TabOrder = 1
            end
            object ChkBoxConFij3: TCheckBox
              Left = 13
              Top = 45
              Width = 94
              Height = 17
              Caption = 'Concepto Fijo 3'
              TabOrder = 2
            end
          end
          object RdGrpOrden: TRadioGroup
            Left = 403
            Top = 14
            Width = 105
            Height = 112
            Caption = 'Ordenamiento'
            ItemIndex = 0
            Items.Strings = (
              'Identificaci'#243'n'
              'Alfabetico'
              'Metas'
              'Dependencia')
            TabOrder = 4
            OnClick = RdGrpOrdenClick
          end
          object GrpBoxFormaPagoNomina: TGroupBox
            Left = 512
            Top = 14
            Width = 102
            Height = 67
            Caption = ' Forma de Pago  '
            TabOrder = 5
            object ChcBoxConsignacion: TCheckBox
              Left = 9
              Top = 22
              Width = 86
              Height = 17
              Caption = 'Consignaci'#243'n'
              Checked = True
              State = cbChecked
              TabOrder = 0
            end
            object ChcBoxCheque: TCheckBox
              Left = 9
              Top = 44
              Width = 55
              Height = 17
              Caption = 'Cheque'
              TabOrder = 1
            end
          end
          object EdtBanco: TEdit
            Left = 18
            Top = 143
            Width = 53
            Height = 22
            Enabled = False
            TabOrder = 6
          end
          object LxCmbCdgBanco: TLxCmbCodigo
            Left = 71
            Top = 143
            Width = 244
            Height = 22
            Style = csDropDownList
            TabOrder = 7
            OnChange = LxCmbCdgBancoChange
          end
          object EdtMensaje: TEdit
            Left = 17
            Top = 185
            Width = 598
            Height = 22
            TabOrder = 8
          end
          object BtnParametros: TButton
            Left = 536
            Top = 141
            Width = 75
            Height = 25
            Caption = 'P'#225'rametros'
            Enabled = False
            TabOrder = 10
            OnClick = BtnParametrosClick
          end
        end
      end
      inherited PnlStatus: TPanel
        Top = 465
        Width = 660
      end
    end
  end
  inherited NotasNubero: TKNotas
    TituloForma = 'Reporte Boleta ZELORIA'
    Forma = 'FrmNmTavix'
  end
  inherited DtsFrm: TDataSource
    DataSet = DtmNmTavix.QryNmContr
    OnDataChange = DtsFrmDataChange
  end
  inherited PresentacinPreliminar1: TMenuItem
    OnClick = BitBtnReporte
  end
  inherited Imprimir1: TMenuItem
    OnClick = BitBtnReporte
  end
  inherited PrepararPgina1: TMenuItem
    OnClick = PrepararPgina1Click
  end
  inherited DCOMCnction: SDCOMConnection
    ServerGUID = '{F43B72E5-2B0A-4B04-9006-44D821E826E4}'
    ServerName = 'KNmTavix.KNmTavixDmr'
  end
  object QryPermiso: SClientDataSet
    Aggregates = <>
    Params = <>
    ProviderName = 'DtsPPermiso'
    RemoteServer = DCOMCnction
  end
  object QryError: SClientDataSet
    Aggregates = <>
    Params = <>
    ProviderName = 'DtsPError'
    RemoteServer = DCOMCnction
  end
end
