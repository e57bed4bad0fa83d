object DtmNmTavix: TDtmNmTavix
  OnCreate = DataModuleCreate
  Height = 480
  Width = 640
  object QryNmContr: SClientDataSet
    Aggregates = <>
    Params = <
      item
        DataType = ftDateTime
        Name = 'FEC_INIC'
        ParamType = ptInput
      end
      item
        DataType = ftDateTime
        Name = 'FEC_FINA'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPNmContr'
    RemoteServer = FrmNmTavix.DCOMCnction
    BeforeOpen = QryNmContrBeforeOpen
    AfterOpen = QryNmContrAfterOpen
    AfterScroll = QryNmContrAfterScroll
    OnCalcFields = QryNmContrCalcFields
    SQL.Strings = (
      'SELECT DISTINCT A.COD_EMPL, C.COD_INTE, RTRIM(C.NOM_EMPL) as NOM_EMPL, RTRIM(C.APE_EMPL) as APE_EMPL, A.NRO_CONT, C.TIP_DOCU, A.IND_ACTI,'
      '       (CASE WHEN A.IND_ACTI = ''I'' THEN A.FEC_DEJA ELSE NULL END) FEC_DEJA,'
      '       A.FEC_CONT, A.FEC_INGR, A.FEC_VENC, A.TIP_CONT, A.TIP_SALA, A.COD_GPRO, '
      '       A.COD_CARG, A.COD_CENP, A.COD_CCOS, A.COD_TNOM, A.FOR_PAGO, A.COD_AREA, C.SEX_EMPL,'
      '       A.COD_ARBO, A.IDE_ARBO, A.COD_NIV1, A.COD_NIV2, A.COD_NIV3, A.COD_NIV4, A.COD_NIV5, '
      '       A.COD_NIV6, A.COD_NIV7, A.RMT_NIVE, A.SUE_BASI, C.NAC_IONA, A.CON_FIJ1, A.CON_FIJ2,'
      '       A.CON_FIJ3, C.PAI_EXTR'
      'FROM NM_CONTR A, NM_ACUMU B, BI_EMPLE C '
      'WHERE B.COD_EMPR = A.COD_EMPR AND B.COD_EMPL = A.COD_EMPL AND B.NRO_CONT = A.NRO_CONT'
      '  AND C.COD_EMPR = A.COD_EMPR AND C.COD_EMPL = A.COD_EMPL'
      '  AND B.FEC_ACUM BETWEEN :FEC_INIC AND :FEC_FINA')
    Company = 0
    SAuditFields = False
    object QryNmContrCOD_EMPL: TFloatField
      DisplayLabel = 'Identificaci'#243'n'
      FieldName = 'COD_EMPL'
      DisplayFormat = 'DNI - 00000000'
    end
    object QryNmContrCOD_INTE: TStringField
      DisplayLabel = 'Interno'
      FieldName = 'COD_INTE'
      Size = 10
    end
    object QryNmContrNOM_EMPL: TStringField
      DisplayLabel = 'Nombre'
      FieldName = 'NOM_EMPL'
      Size = 25
    end
    object QryNmContrAPE_EMPL: TStringField
      DisplayLabel = 'Apellido'
      FieldName = 'APE_EMPL'
      Size = 40
    end
    object QryNmContrNRO_CONT: TStringField
      DisplayLabel = 'Contrato'
      FieldName = 'NRO_CONT'
      Size = 12
    end
    object QryNmContrTIP_DOCU: TStringField
      DisplayLabel = 'Tipo Documento'
      FieldName = 'TIP_DOCU'
      FixedChar = True
      Size = 1
    end
    object QryNmContrIND_ACTI: TStringField
      DisplayLabel = 'Indicador Actividad'
      FieldName = 'IND_ACTI'
      FixedChar = True
      Size = 1
    end
    object QryNmContrFEC_DEJA: TDateTimeField
      DisplayLabel = 'Fecha Novedad'
      FieldName = 'FEC_DEJA'
    end
    object QryNmContrFEC_CONT: TDateTimeField
      DisplayLabel = 'Fecha Contrato'
      FieldName = 'FEC_CONT'
    end
    object QryNmContrFEC_INGR: TDateTimeField
      DisplayLabel = 'Fecha Ingreso'
      FieldName = 'FEC_INGR'
    end
    object QryNmContrFEC_VENC: TDateTimeField
      DisplayLabel = 'Fecha Vencimiento'
      FieldName = 'FEC_VENC'
    end
    object QryNmContrTIP_CONT: TStringField
      DisplayLabel = 'Tipo Contrato'
      FieldName = 'TIP_CONT'
      FixedChar = True
      Size = 1
    end
    object QryNmContrTIP_SALA: TStringField
      DisplayLabel = 'Tipo Salario'
      FieldName = 'TIP_SALA'
      FixedChar = True
      Size = 1
    end
    object QryNmContrCOD_GPRO: TSmallintField
      DisplayLabel = 'Grupo Prototipo'
      FieldName = 'COD_GPRO'
    end
    object QryNmContrCOD_CARG: TStringField
      DisplayLabel = 'Cargo'
      FieldName = 'COD_CARG'
      Size = 6
    end
    object QryNmContrCOD_CENP: TSmallintField
      DisplayLabel = 'Centro Trabajo'
      FieldName = 'COD_CENP'
    end
    object QryNmContrCOD_CCOS: TSmallintField
      DisplayLabel = 'Centro Costos'
      FieldName = 'COD_CCOS'
    end
    object QryNmContrCOD_TNOM: TSmallintField
      DisplayLabel = 'Tipo N'#243'mina'
      FieldName = 'COD_TNOM'
    end
    object QryNmContrFOR_PAGO: TStringField
      DisplayLabel = 'Forma Pago'
      FieldName = 'FOR_PAGO'
      OnGetText = QryNmContrFOR_PAGOGetText
      FixedChar = True
      Size = 1
    end
    object QryNmContrCOD_AREA: TIntegerField
      DisplayLabel = 'Area'
      FieldName = 'COD_AREA'
    end
    object QryNmContrSEX_EMPL: TStringField
      DisplayLabel = 'Sexo'
      FieldName = 'SEX_EMPL'
      FixedChar = True
      Size = 1
    end
    object QryNmContrCOD_ARBO: TSmallintField
      DisplayLabel = 'Arbol'
      FieldName = 'COD_ARBO'
    end
    object QryNmContrIDE_ARBO: TStringField
      DisplayLabel = 'Aplicaci'#243'n del Arbol'
      FieldName = 'IDE_ARBO'
      Size = 2
    end
    object QryNmContrCOD_NIV1: TIntegerField
      DisplayLabel = 'Nivel 1'
      FieldName = 'COD_NIV1'
    end
    object QryNmContrCOD_NIV2: TIntegerField
      DisplayLabel = 'Nivel 2'
      FieldName = 'COD_NIV2'
    end
    object QryNmContrCOD_NIV3: TIntegerField
      DisplayLabel = 'Nivel 3'
      FieldName = 'COD_NIV3'
    end
    object QryNmContrCOD_NIV4: TIntegerField
      DisplayLabel = 'Nivel 4'
      FieldName = 'COD_NIV4'
    end
    object QryNmContrCOD_NIV5: TIntegerField
      DisplayLabel = 'Nivel 5'
      FieldName = 'COD_NIV5'
    end
    object QryNmContrCOD_NIV6: TIntegerField
      DisplayLabel = 'Nivel 6'
      FieldName = 'COD_NIV6'
    end
    object QryNmContrCOD_NIV7: TIntegerField
      DisplayLabel = 'Nivel 7'
      FieldName = 'COD_NIV7'
    end
    object QryNmContrRMT_NIVE: TIntegerField
      DisplayLabel = 'Identificador del Arbol'
      FieldName = 'RMT_NIVE'
    end
    object QryNmContrSUE_BASI: TFloatField
      DisplayLabel = 'Sueldo Basico'
      FieldName = 'SUE_BASI'
    end
    object QryNmContrNAC_IONA: TStringField
      DisplayLabel = 'Nacionalidad'
      FieldName = 'NAC_IONA'
      OnGetText = QryNmContrNAC_IONAGetText
      FixedChar = True
      Size = 1
    end
    object QryNmContrCON_FIJ1: TFloatField
      FieldName = 'CON_FIJ1'
    end
    object QryNmContrCON_FIJ2: TFloatField
      FieldName = 'CON_FIJ2'
    end
    object QryNmContrCON_FIJ3: TFloatField
      FieldName = 'CON_FIJ3'
    end
    object QryNmContrPAI_EXTR: TSmallintField
      FieldName = 'PAI_EXTR'
    end
    object QryNmContrDtfCargo: TStringField
      FieldKind = fkCalculated
      FieldName = 'DtfCargo'
      Size = 40
    end
    object QryNmContrDtfNivelCargo: TStringField
      DisplayWidth = 40
      FieldKind = fkCalculated
      FieldName = 'DtfNivelCargo'
      Size = 40
    end
    object QryNmContrDtfNomCenp: TStringField
      FieldKind = fkCalculated
      FieldName = 'DtfNomCenp'
      Size = 40
    end
    object QryNmContrDtfCategoria: TStringField
      FieldKind = fkCalculated
      FieldName = 'DtfCategoria'
      Size = 40
    end
    object QryNmContrDtfNomNivel: TStringField
      FieldKind = fkCalculated
      FieldName = 'DtfNomNivel'
      Size = 40
    end
    object QryNmContrDtfEntidad: TStringField
      FieldKind = fkCalculated
      FieldName = 'DtfEntidad'
      Size = 40
    end
    object QryNmContrDtfNroCuenta: TStringField
      FieldKind = fkCalculated
      FieldName = 'DtfNroCuenta'
      Size = 20
    end
    object QryNmContrDtfTipoCuenta: TStringField
      FieldKind = fkCalculated
      FieldName = 'DtfTipoCuenta'
      Size = 10
    end
    object QryNmContrDtfEntiPension: TStringField
      FieldKind = fkCalculated
      FieldName = 'DtfEntiPension'
      Size = 40
    end
    object QryNmContrDtfCuspp: TStringField
      FieldKind = fkCalculated
      FieldName = 'DtfCuspp'
      Size = 20
    end
    object QryNmContrDtfSueldoBasico: TFloatField
      FieldKind = fkCalculated
      FieldName = 'DtfSueldoBasico'
      DisplayFormat = '#,##.00'
    end
    object QryNmContrDtfTipoTrabajo: TStringField
      FieldKind = fkCalculated
      FieldName = 'DtfTipoTrabajo'
      Size = 40
    end
    object QryNmContrDtfCodEntid: TIntegerField
      FieldKind = fkCalculated
      FieldName = 'DtfCodEntid'
    end
    object QryNmContrDtfCcost: TStringField
      FieldKind = fkCalculated
      FieldName = 'DtfCcost'
      Size = 60
    end
    object QryNmContrDtfCodEmpl: TStringField
      FieldKind = fkCalculated
      FieldName = 'DtfCodEmpl'
      Size = 20
    end
  end
  object QryNmParco: SClientDataSet
    Aggregates = <>
    Params = <
      item
        DataType = ftSmallint
        Name = 'COD_EMPR'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPNmParco'
    RemoteServer = FrmNmTavix.DCOMCnction
    SQL.Strings = (
      'SELECT * FROM NM_PARCO WHERE COD_EMPR = :COD_EMPR')
    Company = 0
    SAuditFields = False
    object QryNmParcoCOD_EMPR: TSmallintField
      FieldName = 'COD_EMPR'
    end
    object QryNmParcoCOD_PENS: TSmallintField
      FieldName = 'COD_PENS'
    end
    object QryNmParcoCOD_VOLU: TSmallintField
      FieldName = 'COD_VOLU'
    end
    object QryNmParcoCOD_SALU: TSmallintField
      FieldName = 'COD_SALU'
    end
    object QryNmParcoCOD_FONS: TSmallintField
      FieldName = 'COD_FONS'
    end
    object QryNmParcoCOD_RETE: TSmallintField
      FieldName = 'COD_RETE'
    end
    object QryNmParcoCOD_VACT: TSmallintField
      FieldName = 'COD_VACT'
    end
    object QryNmParcoCOD_VACD: TSmallintField
      FieldName = 'COD_VACD'
    end
    object QryNmParcoCOD_VACR: TSmallintField
      FieldName = 'COD_VACR'
    end
    object QryNmParcoCOD_PRI1: TSmallintField
      FieldName = 'COD_PRI1'
    end
    object QryNmParcoCOD_PRI2: TSmallintField
      FieldName = 'COD_PRI2'
    end
    object QryNmParcoCOD_CESA: TSmallintField
      FieldName = 'COD_CESA'
    end
    object QryNmParcoCOD_CESD: TSmallintField
      FieldName = 'COD_CESD'
    end
    object QryNmParcoCOD_INTC: TSmallintField
      FieldName = 'COD_INTC'
    end
    object QryNmParcoCOD_INDE: TSmallintField
      FieldName = 'COD_INDE'
    end
    object QryNmParcoCOD_SUEL: TSmallintField
      FieldName = 'COD_SUEL'
    end
    object QryNmParcoCOD_CON1: TSmallintField
      FieldName = 'COD_CON1'
    end
    object QryNmParcoCOD_CON2: TSmallintField
      FieldName = 'COD_CON2'
    end
    object QryNmParcoCOD_CON3: TSmallintField
      FieldName = 'COD_CON3'
    end
    object QryNmParcoCOD_INTE: TSmallintField
      FieldName = 'COD_INTE'
    end
    object QryNmParcoCOD_TRAN: TSmallintField
      FieldName = 'COD_TRAN'
    end
    object QryNmParcoCOD_ALIM: TSmallintField
      FieldName = 'COD_ALIM'
    end
    object QryNmParcoCOD_CSCG: TSmallintField
      FieldName = 'COD_CSCG'
    end
    object QryNmParcoCOD_RTPL: TSmallintField
      FieldName = 'COD_RTPL'
    end
    object QryNmParcoCOD_RTFI: TSmallintField
      FieldName = 'COD_RTFI'
    end
    object QryNmParcoCOD_RTRE: TSmallintField
      FieldName = 'COD_RTRE'
    end
    object QryNmParcoCOD_FORE: TSmallintField
      FieldName = 'COD_FORE'
    end
    object QryNmParcoCOD_PERE: TSmallintField
      FieldName = 'COD_PERE'
    end
    object QryNmParcoCOD_SARE: TSmallintField
      FieldName = 'COD_SARE'
    end
    object QryNmParcoACT_USUA: TStringField
      FieldName = 'ACT_USUA'
      FixedChar = True
      Size = 8
    end
    object QryNmParcoACT_HORA: TDateTimeField
      FieldName = 'ACT_HORA'
    end
    object QryNmParcoACT_ESTA: TStringField
      FieldName = 'ACT_ESTA'
      FixedChar = True
      Size = 1
    end
  end
  object QryNmEntid: SClientDataSet
    Aggregates = <>
    Params = <
      item
        DataType = ftSmallint
        Name = 'P_COD_EMPR'
        ParamType = ptUnknown
      end>
    ProviderName = 'DtsPNmEntid'
    RemoteServer = FrmNmTavix.DCOMCnction
    SQL.Strings = (
      'SELECT  COD_EMPR, COD_ENTI, NOM_ENTI, TIP_ENTI FROM NM_ENTID '
      'WHERE  COD_EMPR  =  :P_COD_EMPR'
      'AND        (TIP_ENTI     =  ''COR''  OR TIP_ENTI = ''BAN'')'
      'and          COD_SUCU  =  0')
    Company = 0
    SAuditFields = False
    object QryNmEntidcod_empr: TSmallintField
      FieldName = 'cod_empr'
    end
    object QryNmEntidcod_enti: TSmallintField
      FieldName = 'cod_enti'
    end
    object QryNmEntidnom_enti: TStringField
      FieldName = 'nom_enti'
      Size = 40
    end
    object QryNmEntidtip_enti: TStringField
      FieldName = 'tip_enti'
      Size = 3
    end
  end
  object QryIngresos: SClientDataSet
    Aggregates = <>
    Params = <
      item
        DataType = ftSmallint
        Name = 'COD_EMPR'
        ParamType = ptInput
      end
      item
        DataType = ftFloat
        Name = 'COD_EMPL'
        ParamType = ptInput
      end
      item
        DataType = ftString
        Name = 'NRO_CONT'
        ParamType = ptInput
      end
      item
        DataType = ftDateTime
        Name = 'FEC_INIC'
        ParamType = ptInput
      end
      item
        DataType = ftDateTime
        Name = 'FEC_FINA'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPIngresos'
    RemoteServer = FrmNmTavix.DCOMCnction
    BeforeOpen = QryIngresosBeforeOpen
    SQL.Strings = (
      'SELECT A.COD_CONC, B.NOM_CONC, B.TIP_CONC, SUM(VAL_ACUM) VAL_ACUM, SUM(CAN_ACUM) CAN_ACUM, AVG(VAL_TOTA) VAL_TOTA'
      'FROM NM_PRENO A, NM_CONCE B'
      'WHERE B.COD_EMPR = A.COD_EMPR '
      '  AND B.COD_CONC = A.COD_CONC '
      '  AND A.COD_EMPR = :COD_EMPR'
      '  AND A.COD_EMPL = :COD_EMPL'
      '  AND A.NRO_CONT = :NRO_CONT'
      '  AND A.FEC_ACUM BETWEEN :FEC_INIC AND :FEC_FINA')
    Company = 0
    SAuditFields = False
    object QryIngresosCOD_CONC: TSmallintField
      FieldName = 'COD_CONC'
    end
    object QryIngresosNOM_CONC: TStringField
      FieldName = 'NOM_CONC'
      Size = 40
    end
    object QryIngresosTIP_CONC: TStringField
      FieldName = 'TIP_CONC'
      FixedChar = True
      Size = 1
    end
    object QryIngresosVAL_ACUM: TFloatField
      FieldName = 'VAL_ACUM'
      DisplayFormat = '#,##.00'
    end
    object QryIngresosCAN_ACUM: TFloatField
      FieldName = 'CAN_ACUM'
    end
    object QryIngresosVAL_TOTA: TFloatField
      FieldName = 'VAL_TOTA'
    end
  end
  object QryEgresos: SClientDataSet
    Aggregates = <>
    Params = <
      item
        DataType = ftSmallint
        Name = 'COD_EMPR'
        ParamType = ptInput
      end
      item
        DataType = ftFloat
        Name = 'COD_EMPL'
        ParamType = ptInput
      end
      item
        DataType = ftString
        Name = 'NRO_CONT'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPEgresos'
    RemoteServer = FrmNmTavix.DCOMCnction
    SQL.Strings = (
      'SELECT A.COD_CONC, B.NOM_CONC, SUM(A.VAL_ACUM) VAL_ACUM, SUM(A.CAN_ACUM) CAN_ACUM'
      'FROM NM_PRENO A, NM_CONCE B'
      'WHERE B.COD_EMPR = A.COD_EMPR AND B.COD_CONC = A.COD_CONC AND B.TIP_CONC <> ''I'''
      '  AND A.COD_EMPR = :COD_EMPR AND A.COD_EMPL = :COD_EMPL AND A.NRO_CONT = :NRO_CONT'
      'GROUP BY A.COD_CONC, B.NOM_CONC')
    Company = 0
    SAuditFields = False
  end
  object QryAportes: SClientDataSet
    Aggregates = <>
    Params = <
      item
        DataType = ftSmallint
        Name = 'COD_EMPR'
        ParamType = ptInput
      end
      item
        DataType = ftFloat
        Name = 'COD_EMPL'
        ParamType = ptInput
      end
      item
        DataType = ftString
        Name = 'NRO_CONT'
        ParamType = ptInput
      end
      item
        DataType = ftDateTime
        Name = 'FEC_INIC'
        ParamType = ptInput
      end
      item
        DataType = ftDateTime
        Name = 'FEC_FINA'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPAportes'
    RemoteServer = FrmNmTavix.DCOMCnction
    SQL.Strings = (
      'SELECT A.COD_PROV, B.NOM_PROV, A.VAL_LIQU, B.POR_PROV'
      'FROM NM_PROPA A, NM_BEPRO B'
      'WHERE B.COD_EMPR = A.COD_EMPR AND B.COD_PROV = A.COD_PROV'
      '  AND A.COD_EMPR = :COD_EMPR'
      '  AND A.COD_EMPL = :COD_EMPL'
      '  AND A.NRO_CONT = :NRO_CONT'
      '  AND A.IND_PROV = ''A'''
      '  AND A.FEC_LIQU BETWEEN :FEC_INIC AND :FEC_FINA'
      'ORDER BY A.COD_PROV')
    Company = 0
    SAuditFields = False
    object QryAportesCOD_PROV: TSmallintField
      FieldName = 'COD_PROV'
    end
    object QryAportesVAL_LIQU: TFloatField
      FieldName = 'VAL_LIQU'
      DisplayFormat = '#,##.00'
    end
    object QryAportesPOR_PROV: TFloatField
      FieldName = 'POR_PROV'
      DisplayFormat = '#.00%'
    end
    object QryAportesNOM_PROV: TStringField
      FieldName = 'NOM_PROV'
      Size = 40
    end
  end
  object QryLicencia: SClientDataSet
    Aggregates = <>
    Params = <
      item
        DataType = ftSmallint
        Name = 'COD_EMPR'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPLicencia'
    RemoteServer = FrmNmTavix.DCOMCnction
    SQL.Strings = (
      'SELECT COD_CONC FROM NM_PAINC '
      'WHERE COD_EMPR = :COD_EMPR'
      '  AND (TIP_INCA = ''LMA'') ')
    Company = 0
    SAuditFields = False
    object QryLicenciaCOD_CONC: TSmallintField
      FieldName = 'COD_CONC'
    end
  end
  object QrySubsidio: SClientDataSet
    Aggregates = <>
    Params = <
      item
        DataType = ftSmallint
        Name = 'COD_EMPR'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPSubsidio'
    RemoteServer = FrmNmTavix.DCOMCnction
    SQL.Strings = (
      'SELECT DISTINCT CON_SUEL '
      'FROM NM_PAINC '
      'WHERE COD_EMPR = :COD_EMPR '
      '  AND (TIP_INCA <> ''LMA'') ')
    Company = 0
    SAuditFields = False
    object QrySubsidioCON_SUEL: TSmallintField
      FieldName = 'CON_SUEL'
    end
  end
  object QryVacaciones: SClientDataSet
    Aggregates = <>
    Params = <
      item
        DataType = ftSmallint
        Name = 'COD_EMPR'
        ParamType = ptInput
      end
      item
        DataType = ftFloat
        Name = 'COD_EMPL'
        ParamType = ptInput
      end
      item
        DataType = ftString
        Name = 'NRO_CONT'
        ParamType = ptInput
      end
      item
        DataType = ftSmallint
        Name = 'COD_CONC'
        ParamType = ptInput
      end
      item
        DataType = ftDateTime
        Name = 'FEC_INIC'
        ParamType = ptInput
      end
      item
        DataType = ftDateTime
        Name = 'FEC_FINA'
        ParamType = ptInput
      end
      item
        DataType = ftDateTime
        Name = 'FEC_INIC'
        ParamType = ptInput
      end
      item
        DataType = ftDateTime
        Name = 'FEC_FINA'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPVacaciones'
    RemoteServer = FrmNmTavix.DCOMCnction
    SQL.Strings = (
      'SELECT * FROM NM_DIASN '
      'WHERE COD_EMPR = :COD_EMPR '
      '  AND COD_EMPL = :COD_EMPL '
      '  AND NRO_CONT = :NRO_CONT'
      '  AND COD_CONC = :COD_CONC'
      '  AND (FEC_DESD BETWEEN :FEC_INIC AND :FEC_FINA'
      '       OR :FEC_INIC BETWEEN FEC_DESD AND FEC_HAST'
      '       OR :FEC_FINA BETWEEN FEC_DESD AND FEC_HAST)'
      'ORDER BY FEC_DESD, FEC_HAST')
    Company = 0
    SAuditFields = False
    object QryVacacionesCOD_EMPR: TSmallintField
      FieldName = 'COD_EMPR'
    end
    object QryVacacionesRMT_DIAS: TIntegerField
      FieldName = 'RMT_DIAS'
    end
    object QryVacacionesCOD_EMPL: TFloatField
      FieldName = 'COD_EMPL'
    end
    object QryVacacionesNRO_CONT: TStringField
      FieldName = 'NRO_CONT'
      Size = 12
    end
    object QryVacacionesCOD_CONC: TSmallintField
      FieldName = 'COD_CONC'
    end
    object QryVacacionesFEC_DESD: TDateTimeField
      FieldName = 'FEC_DESD'
    end
    object QryVacacionesFEC_HAST: TDateTimeField
      FieldName = 'FEC_HAST'
    end
    object QryVacacionesNUM_DIAS: TFloatField
      FieldName = 'NUM_DIAS'
    end
    object QryVacacionesUNI_AUSE: TStringField
      FieldName = 'UNI_AUSE'
      FixedChar = True
      Size = 1
    end
    object QryVacacionesACT_USUA: TStringField
      FieldName = 'ACT_USUA'
      Size = 8
    end
    object QryVacacionesACT_HORA: TDateTimeField
      FieldName = 'ACT_HORA'
    end
    object QryVacacionesACT_ESTA: TStringField
      FieldName = 'ACT_ESTA'
      FixedChar = True
      Size = 1
    end
    object QryVacacionesDIA_REAL: TFloatField
      FieldName = 'DIA_REAL'
    end
    object QryVacacionesNUM_HORA: TFloatField
      FieldName = 'NUM_HORA'
    end
  end
  object QryBiEmple: SClientDataSet
    Aggregates = <>
    Params = <
      item
        DataType = ftSmallint
        Name = 'P_COD_EMPR'
        ParamType = ptInput
      end
      item
        DataType = ftFloat
        Name = 'P_COD_EMPL'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPBiEmple'
    RemoteServer = FrmNmTavix.DCOMCnction
    Company = 0
    SAuditFields = False
    object QryBiEmpleAPE_EMPL: TStringField
      FieldName = 'APE_EMPL'
      Size = 40
    end
    object QryBiEmpleNOM_EMPL: TStringField
      FieldName = 'NOM_EMPL'
      Size = 40
    end
  end
  object QryBiCargo: SClientDataSet
    Aggregates = <>
    Params = <
      item
        DataType = ftSmallint
        Name = 'P_COD_EMPR'
        ParamType = ptInput
      end
      item
        DataType = ftString
        Name = 'P_COD_CARG'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPBiCargo'
    RemoteServer = FrmNmTavix.DCOMCnction
    Company = 0
    SAuditFields = False
    object QryBiCargoNOM_CARG: TStringField
      FieldName = 'NOM_CARG'
      Size = 40
    end
    object QryBiCargoCOD_NIVE: TStringField
      FieldName = 'COD_NIVE'
      FixedChar = True
      Size = 2
    end
  end
  object QryAcNivel: SClientDataSet
    Aggregates = <>
    Params = <
      item
        DataType = ftSmallint
        Name = 'P_COD_EMPR'
        ParamType = ptInput
      end
      item
        DataType = ftString
        Name = 'P_COD_NIVE'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPAcNivel'
    RemoteServer = FrmNmTavix.DCOMCnction
    Company = 0
    SAuditFields = False
    object QryAcNivelNOM_NIVE: TStringField
      FieldName = 'NOM_NIVE'
      FixedChar = True
      Size = 40
    end
  end
  object QryNmPreno: SClientDataSet
    Aggregates = <>
    Params = <
      item
        DataType = ftSmallint
        Name = 'P_COD_EMPR'
        ParamType = ptInput
      end
      item
        DataType = ftFloat
        Name = 'P_COD_EMPL'
        ParamType = ptInput
      end
      item
        DataType = ftString
        Name = 'P_NRO_CONT'
        ParamType = ptInput
      end
      item
        DataType = ftDateTime
        Name = 'P_FEC_INI'
        ParamType = ptInput
      end
      item
        DataType = ftDateTime
        Name = 'P_FEC_FIN'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPNmPreno'
    RemoteServer = FrmNmTavix.DCOMCnction
    Company = 0
    SAuditFields = False
    object QryNmPrenocod_empr: TSmallintField
      FieldName = 'cod_empr'
      Required = True
    end
    object QryNmPrenormt_nomi: TIntegerField
      FieldName = 'rmt_nomi'
      Required = True
    end
    object QryNmPrenocod_empl: TFloatField
      FieldName = 'cod_empl'
      Required = True
    end
    object QryNmPrenonro_cont: TStringField
      FieldName = 'nro_cont'
      Required = True
      FixedChar = True
      Size = 12
    end
    object QryNmPrenotip_sala: TStringField
      FieldName = 'tip_sala'
      FixedChar = True
      Size = 1
    end
    object QryNmPrenocod_tnom: TSmallintField
      FieldName = 'cod_tnom'
      Required = True
    end
    object QryNmPrenocod_cenp: TSmallintField
      FieldName = 'cod_cenp'
    end
    object QryNmPrenocod_conc: TSmallintField
      FieldName = 'cod_conc'
      Required = True
    end
    object QryNmPrenosec_conc: TIntegerField
      FieldName = 'sec_conc'
    end
    object QryNmPrenocod_acum: TSmallintField
      FieldName = 'cod_acum'
      Required = True
    end
    object QryNmPrenonum_cuot: TSmallintField
      FieldName = 'num_cuot'
    end
    object QryNmPrenotip_nomi: TStringField
      FieldName = 'tip_nomi'
      FixedChar = True
      Size = 1
    end
    object QryNmPrenoper_acum: TSmallintField
      FieldName = 'per_acum'
      Required = True
    end
    object QryNmPrenomes_acum: TSmallintField
      FieldName = 'mes_acum'
      Required = True
    end
    object QryNmPrenonum_dias: TFloatField
      FieldName = 'num_dias'
    end
    object QryNmPrenofec_acum: TDateTimeField
      FieldName = 'fec_acum'
      Required = True
    end
    object QryNmPrenofec_inic: TDateTimeField
      FieldName = 'fec_inic'
      Required = True
    end
    object QryNmPrenofec_fina: TDateTimeField
      FieldName = 'fec_fina'
      Required = True
    end
    object QryNmPrenocan_acum: TFloatField
      FieldName = 'can_acum'
    end
    object QryNmPrenoval_acum: TFloatField
      FieldName = 'val_acum'
      Required = True
    end
    object QryNmPrenoval_tota: TFloatField
      FieldName = 'val_tota'
      Required = True
    end
    object QryNmPrenonum_diar: TFloatField
      FieldName = 'num_diar'
      Required = True
    end
    object QryNmPrenoval_real: TFloatField
      FieldName = 'val_real'
      Required = True
    end
    object QryNmPrenocod_arbo: TSmallintField
      FieldName = 'cod_arbo'
    end
    object QryNmPrenoide_arbo: TStringField
      FieldName = 'ide_arbo'
      FixedChar = True
      Size = 2
    end
    object QryNmPrenocod_ccos: TSmallintField
      FieldName = 'cod_ccos'
    end
    object QryNmPrenocod_niv1: TIntegerField
      FieldName = 'cod_niv1'
    end
    object QryNmPrenocod_niv2: TIntegerField
      FieldName = 'cod_niv2'
    end
    object QryNmPrenocod_niv3: TIntegerField
      FieldName = 'cod_niv3'
    end
    object QryNmPrenocod_niv4: TIntegerField
      FieldName = 'cod_niv4'
    end
    object QryNmPrenocod_niv5: TIntegerField
      FieldName = 'cod_niv5'
    end
    object QryNmPrenocod_niv6: TIntegerField
      FieldName = 'cod_niv6'
    end
    object QryNmPrenocod_niv7: TIntegerField
      FieldName = 'cod_niv7'
    end
    object QryNmPrenormt_nive: TIntegerField
      FieldName = 'rmt_nive'
    end
    object QryNmPrenoobs_erva: TStringField
      FieldName = 'obs_erva'
      Size = 255
    end
    object QryNmPrenoact_usua: TStringField
      FieldName = 'act_usua'
      Required = True
      FixedChar = True
      Size = 8
    end
    object QryNmPrenoact_hora: TDateTimeField
      FieldName = 'act_hora'
      Required = True
    end
    object QryNmPrenoact_esta: TStringField
      FieldName = 'act_esta'
      Required = True
      FixedChar = True
      Size = 1
    end
    object QryNmPrenoCOD_CARG: TStringField
      FieldName = 'COD_CARG'
      FixedChar = True
      Size = 6
    end
    object QryNmPrenoCOD_GPRO: TSmallintField
      FieldName = 'COD_GPRO'
    end
    object QryNmPrenoCOD_TERC: TFloatField
      FieldName = 'COD_TERC'
    end
    object QryNmPrenoIND_PRO1: TStringField
      FieldName = 'IND_PRO1'
      FixedChar = True
      Size = 1
    end
    object QryNmPrenoIND_PRO2: TStringField
      FieldName = 'IND_PRO2'
      FixedChar = True
      Size = 1
    end
    object QryNmPrenoIND_PRO3: TStringField
      FieldName = 'IND_PRO3'
      FixedChar = True
      Size = 1
    end
    object QryNmPrenoIND_PRO4: TStringField
      FieldName = 'IND_PRO4'
      FixedChar = True
      Size = 1
    end
    object QryNmPrenoIND_PRO5: TStringField
      FieldName = 'IND_PRO5'
      FixedChar = True
      Size = 1
    end
    object QryNmPrenoIND_PRO6: TStringField
      FieldName = 'IND_PRO6'
      FixedChar = True
      Size = 1
    end
    object QryNmPrenoIND_PRO7: TStringField
      FieldName = 'IND_PRO7'
      FixedChar = True
      Size = 1
    end
    object QryNmPrenoIND_PRO8: TStringField
      FieldName = 'IND_PRO8'
      FixedChar = True
      Size = 1
    end
    object QryNmPrenoIND_PRO9: TStringField
      FieldName = 'IND_PRO9'
      FixedChar = True
      Size = 1
    end
    object QryNmPrenoIND_PR10: TStringField
      FieldName = 'IND_PR10'
      FixedChar = True
      Size = 1
    end
    object QryNmPrenoFEC_RES1: TDateTimeField
      FieldName = 'FEC_RES1'
    end
    object QryNmPrenoFEC_RES2: TDateTimeField
      FieldName = 'FEC_RES2'
    end
    object QryNmPrenoFEC_RES3: TDateTimeField
      FieldName = 'FEC_RES3'
    end
    object QryNmPrenoSTR_RES1: TStringField
      FieldName = 'STR_RES1'
      Size = 20
    end
    object QryNmPrenoSTR_RES2: TStringField
      FieldName = 'STR_RES2'
      Size = 20
    end
    object QryNmPrenoSTR_RES3: TStringField
      FieldName = 'STR_RES3'
      Size = 20
    end
    object QryNmPrenoVAL_RES1: TFloatField
      FieldName = 'VAL_RES1'
    end
    object QryNmPrenoVAL_RES2: TFloatField
      FieldName = 'VAL_RES2'
    end
    object QryNmPrenoVAL_RES3: TFloatField
      FieldName = 'VAL_RES3'
    end
    object QryNmPrenoEST_LOGA: TStringField
      FieldName = 'EST_LOGA'
      FixedChar = True
      Size = 1
    end
    object QryNmPrenoCAS_CONT: TIntegerField
      FieldName = 'CAS_CONT'
    end
    object QryNmPrenoIND_PR11: TStringField
      FieldName = 'IND_PR11'
      Size = 1
    end
    object QryNmPrenoIND_PR12: TStringField
      FieldName = 'IND_PR12'
      Size = 1
    end
    object QryNmPrenoIND_PR13: TStringField
      FieldName = 'IND_PR13'
      Size = 1
    end
    object QryNmPrenoIND_PR14: TStringField
      FieldName = 'IND_PR14'
      Size = 1
    end
    object QryNmPrenoIND_PR15: TStringField
      FieldName = 'IND_PR15'
      Size = 1
    end
    object QryNmPrenoSTR_RES4: TStringField
      FieldName = 'STR_RES4'
      Size = 20
    end
    object QryNmPrenoSTR_RES5: TStringField
      FieldName = 'STR_RES5'
      Size = 20
    end
    object QryNmPrenoSTR_RES6: TStringField
      FieldName = 'STR_RES6'
      Size = 20
    end
    object QryNmPrenoSTR_RES7: TStringField
      FieldName = 'STR_RES7'
      Size = 20
    end
    object QryNmPrenoSTR_RES8: TStringField
      FieldName = 'STR_RES8'
      Size = 20
    end
    object QryNmPrenoVAL_RES4: TFloatField
      FieldName = 'VAL_RES4'
    end
    object QryNmPrenoVAL_RES5: TFloatField
      FieldName = 'VAL_RES5'
    end
    object QryNmPrenoVAL_RES6: TFloatField
      FieldName = 'VAL_RES6'
    end
    object QryNmPrenoVAL_RES7: TFloatField
      FieldName = 'VAL_RES7'
    end
    object QryNmPrenoVAL_RES8: TFloatField
      FieldName = 'VAL_RES8'
    end
    object QryNmPrenoFEC_RES4: TDateTimeField
      FieldName = 'FEC_RES4'
    end
    object QryNmPrenoFEC_RES5: TDateTimeField
      FieldName = 'FEC_RES5'
    end
    object QryNmPrenoFEC_RES6: TDateTimeField
      FieldName = 'FEC_RES6'
    end
    object QryNmPrenoFEC_RES7: TDateTimeField
      FieldName = 'FEC_RES7'
    end
    object QryNmPrenoFEC_RES8: TDateTimeField
      FieldName = 'FEC_RES8'
    end
  end
  object QryNmAcumu: SClientDataSet
    Aggregates = <>
    Params = <
      item
        DataType = ftSmallint
        Name = 'P_COD_EMPR'
        ParamType = ptInput
      end
      item
        DataType = ftFloat
        Name = 'P_COD_EMPL'
        ParamType = ptInput
      end
      item
        DataType = ftString
        Name = 'P_NRO_CONT'
        ParamType = ptInput
      end
      item
        DataType = ftDateTime
        Name = 'P_FEC_INI'
        ParamType = ptInput
      end
      item
        DataType = ftDateTime
        Name = 'P_FEC_FIN'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPNmAcumu'
    RemoteServer = FrmNmTavix.DCOMCnction
    Company = 0
    SAuditFields = False
    object QryNmAcumucod_empr: TSmallintField
      FieldName = 'cod_empr'
      Required = True
    end
    object QryNmAcumurmt_nomi: TIntegerField
      FieldName = 'rmt_nomi'
      Required = True
    end
    object QryNmAcumucod_empl: TFloatField
      FieldName = 'cod_empl'
      Required = True
    end
    object QryNmAcumunro_cont: TStringField
      FieldName = 'nro_cont'
      Required = True
      FixedChar = True
      Size = 12
    end
    object QryNmAcumutip_sala: TStringField
      FieldName = 'tip_sala'
      FixedChar = True
      Size = 1
    end
    object QryNmAcumucod_tnom: TSmallintField
      FieldName = 'cod_tnom'
      Required = True
    end
    object QryNmAcumucod_cenp: TSmallintField
      FieldName = 'cod_cenp'
    end
    object QryNmAcumucod_conc: TSmallintField
      FieldName = 'cod_conc'
      Required = True
    end
    object QryNmAcumusec_conc: TIntegerField
      FieldName = 'sec_conc'
    end
    object QryNmAcumucod_acum: TSmallintField
      FieldName = 'cod_acum'
      Required = True
    end
    object QryNmAcumunum_cuot: TSmallintField
      FieldName = 'num_cuot'
    end
    object QryNmAcumutip_nomi: TStringField
      FieldName = 'tip_nomi'
      FixedChar = True
      Size = 1
    end
    object QryNmAcumuper_acum: TSmallintField
      FieldName = 'per_acum'
      Required = True
    end
    object QryNmAcumumes_acum: TSmallintField
      FieldName = 'mes_acum'
      Required = True
    end
    object QryNmAcumunum_dias: TFloatField
      FieldName = 'num_dias'
    end
    object QryNmAcumufec_acum: TDateTimeField
      FieldName = 'fec_acum'
      Required = True
    end
    object QryNmAcumufec_inic: TDateTimeField
      FieldName = 'fec_inic'
      Required = True
    end
    object QryNmAcumufec_fina: TDateTimeField
      FieldName = 'fec_fina'
      Required = True
    end
    object QryNmAcumucan_acum: TFloatField
      FieldName = 'can_acum'
    end
    object QryNmAcumuval_acum: TFloatField
      FieldName = 'val_acum'
      Required = True
    end
    object QryNmAcumuval_tota: TFloatField
      FieldName = 'val_tota'
      Required = True
    end
    object QryNmAcumunum_diar: TFloatField
      FieldName = 'num_diar'
      Required = True
    end
    object QryNmAcumuval_real: TFloatField
      FieldName = 'val_real'
      Required = True
    end
    object QryNmAcumucod_arbo: TSmallintField
      FieldName = 'cod_arbo'
    end
    object QryNmAcumuide_arbo: TStringField
      FieldName = 'ide_arbo'
      FixedChar = True
      Size = 2
    end
    object QryNmAcumucod_ccos: TSmallintField
      FieldName = 'cod_ccos'
    end
    object QryNmAcumucod_niv1: TIntegerField
      FieldName = 'cod_niv1'
    end
    object QryNmAcumucod_niv2: TIntegerField
      FieldName = 'cod_niv2'
    end
    object QryNmAcumucod_niv3: TIntegerField
      FieldName = 'cod_niv3'
    end
    object QryNmAcumucod_niv4: TIntegerField
      FieldName = 'cod_niv4'
    end
    object QryNmAcumucod_niv5: TIntegerField
      FieldName = 'cod_niv5'
    end
    object QryNmAcumucod_niv6: TIntegerField
      FieldName = 'cod_niv6'
    end
    object QryNmAcumucod_niv7: TIntegerField
      FieldName = 'cod_niv7'
    end
    object QryNmAcumurmt_nive: TIntegerField
      FieldName = 'rmt_nive'
    end
    object QryNmAcumuobs_erva: TStringField
      FieldName = 'obs_erva'
      Size = 255
    end
    object QryNmAcumuact_usua: TStringField
      FieldName = 'act_usua'
      Required = True
      FixedChar = True
      Size = 8
    end
    object QryNmAcumuact_hora: TDateTimeField
      FieldName = 'act_hora'
      Required = True
    end
    object QryNmAcumuact_esta: TStringField
      FieldName = 'act_esta'
      Required = True
      FixedChar = True
      Size = 1
    end
    object QryNmAcumuCOD_CARG: TStringField
      FieldName = 'COD_CARG'
      FixedChar = True
      Size = 6
    end
    object QryNmAcumuCOD_GPRO: TSmallintField
      FieldName = 'COD_GPRO'
    end
    object QryNmAcumuCOD_TERC: TFloatField
      FieldName = 'COD_TERC'
    end
    object QryNmAcumuIND_PRO1: TStringField
      FieldName = 'IND_PRO1'
      FixedChar = True
      Size = 1
    end
    object QryNmAcumuIND_PRO2: TStringField
      FieldName = 'IND_PRO2'
      FixedChar = True
      Size = 1
    end
    object QryNmAcumuIND_PRO3: TStringField
      FieldName = 'IND_PRO3'
      FixedChar = True
      Size = 1
    end
    object QryNmAcumuIND_PRO4: TStringField
      FieldName = 'IND_PRO4'
      FixedChar = True
      Size = 1
    end
    object QryNmAcumuIND_PRO5: TStringField
      FieldName = 'IND_PRO5'
      FixedChar = True
      Size = 1
    end
    object QryNmAcumuIND_PRO6: TStringField
      FieldName = 'IND_PRO6'
      FixedChar = True
      Size = 1
    end
    object QryNmAcumuIND_PRO7: TStringField
      FieldName = 'IND_PRO7'
      FixedChar = True
      Size = 1
    end
    object QryNmAcumuIND_PRO8: TStringField
      FieldName = 'IND_PRO8'
      FixedChar = True
      Size = 1
    end
    object QryNmAcumuIND_PRO9: TStringField
      FieldName = 'IND_PRO9'
      FixedChar = True
      Size = 1
    end
    object QryNmAcumuIND_PR10: TStringField
      FieldName = 'IND_PR10'
      FixedChar = True
      Size = 1
    end
    object QryNmAcumuFEC_RES1: TDateTimeField
      FieldName = 'FEC_RES1'
    end
    object QryNmAcumuFEC_RES2: TDateTimeField
      FieldName = 'FEC_RES2'
    end
    object QryNmAcumuFEC_RES3: TDateTimeField
      FieldName = 'FEC_RES3'
    end
    object QryNmAcumuSTR_RES1: TStringField
      FieldName = 'STR_RES1'
      Size = 20
    end
    object QryNmAcumuSTR_RES2: TStringField
      FieldName = 'STR_RES2'
      Size = 20
    end
    object QryNmAcumuSTR_RES3: TStringField
      FieldName = 'STR_RES3'
      Size = 20
    end
    object QryNmAcumuVAL_RES1: TFloatField
      FieldName = 'VAL_RES1'
    end
    object QryNmAcumuVAL_RES2: TFloatField
      FieldName = 'VAL_RES2'
    end
    object QryNmAcumuVAL_RES3: TFloatField
      FieldName = 'VAL_RES3'
    end
    object QryNmAcumuEST_LOGA: TStringField
      FieldName = 'EST_LOGA'
      FixedChar = True
      Size = 1
    end
    object QryNmAcumuCAS_CONT: TIntegerField
      FieldName = 'CAS_CONT'
    end
    object QryNmAcumuIND_PR11: TStringField
      FieldName = 'IND_PR11'
      Size = 1
    end
    object QryNmAcumuIND_PR12: TStringField
      FieldName = 'IND_PR12'
      Size = 1
    end
    object QryNmAcumuIND_PR13: TStringField
      FieldName = 'IND_PR13'
      Size = 1
    end
    object QryNmAcumuIND_PR14: TStringField
      FieldName = 'IND_PR14'
      Size = 1
    end
    object QryNmAcumuIND_PR15: TStringField
      FieldName = 'IND_PR15'
      Size = 1
    end
    object QryNmAcumuSTR_RES4: TStringField
      FieldName = 'STR_RES4'
      Size = 20
    end
    object QryNmAcumuSTR_RES5: TStringField
      FieldName = 'STR_RES5'
      Size = 20
    end
    object QryNmAcumuSTR_RES6: TStringField
      FieldName = 'STR_RES6'
      Size = 20
    end
    object QryNmAcumuSTR_RES7: TStringField
      FieldName = 'STR_RES7'
      Size = 20
    end
    object QryNmAcumuSTR_RES8: TStringField
      FieldName = 'STR_RES8'
      Size = 20
    end
    object QryNmAcumuVAL_RES4: TFloatField
      FieldName = 'VAL_RES4'
    end
    object QryNmAcumuVAL_RES5: TFloatField
      FieldName = 'VAL_RES5'
    end
    object QryNmAcumuVAL_RES6: TFloatField
      FieldName = 'VAL_RES6'
    end
    object QryNmAcumuVAL_RES7: TFloatField
      FieldName = 'VAL_RES7'
    end
    object QryNmAcumuVAL_RES8: TFloatField
      FieldName = 'VAL_RES8'
    end
    object QryNmAcumuFEC_RES4: TDateTimeField
      FieldName = 'FEC_RES4'
    end
    object QryNmAcumuFEC_RES5: TDateTimeField
      FieldName = 'FEC_RES5'
    end
    object QryNmAcumuFEC_RES6: TDateTimeField
      FieldName = 'FEC_RES6'
    end
    object QryNmAcumuFEC_RES7: TDateTimeField
      FieldName = 'FEC_RES7'
    end
    object QryNmAcumuFEC_RES8: TDateTimeField
      FieldName = 'FEC_RES8'
    end
  end
  object QryNmCentp: SClientDataSet
    Aggregates = <>
    Params = <
      item
        DataType = ftSmallint
        Name = 'P_COD_EMPR'
        ParamType = ptInput
      end
      item
        DataType = ftSmallint
        Name = 'P_COD_CENP'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPNmCentp'
    RemoteServer = FrmNmTavix.DCOMCnction
    Company = 0
    SAuditFields = False
    object QryNmCentpNOM_CENP: TStringField
      FieldName = 'NOM_CENP'
      FixedChar = True
      Size = 40
    end
    object QryNmCentpCOD_CENP: TSmallintField
      FieldName = 'COD_CENP'
      Required = True
    end
  end
  object QryGnCcost: SClientDataSet
    Aggregates = <>
    Params = <
      item
        DataType = ftSmallint
        Name = 'P_COD_EMPR'
        ParamType = ptInput
      end
      item
        DataType = ftSmallint
        Name = 'P_COD_CCOS'
        ParamType = ptInput
      end>
    ProviderName = 'DtsGnCcost'
    RemoteServer = FrmNmTavix.DCOMCnction
    Company = 0
    SAuditFields = False
    object QryGnCcostNOM_CCOS: TStringField
      FieldName = 'NOM_CCOS'
      Required = True
      FixedChar = True
      Size = 90
    end
    object QryGnCcostCOD_CCOS: TSmallintField
      FieldName = 'COD_CCOS'
      Required = True
    end
  end
  object QryGnAnive: SClientDataSet
    Aggregates = <>
    Params = <
      item
        DataType = ftSmallint
        Name = 'P_COD_EMPR'
        ParamType = ptInput
      end
      item
        DataType = ftInteger
        Name = 'P_RMT_ANIV'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPGnAnive'
    RemoteServer = FrmNmTavix.DCOMCnction
    Company = 0
    SAuditFields = False
    object QryGnAniveNOM_NIVE: TStringField
      FieldName = 'NOM_NIVE'
      Required = True
      FixedChar = True
      Size = 90
    end
  end
  object QryAcPlant: SClientDataSet
    Aggregates = <>
    Params = <
      item
        DataType = ftSmallint
        Name = 'P_COD_EMPR'
        ParamType = ptInput
      end
      item
        DataType = ftFloat
        Name = 'P_COD_EMPL'
        ParamType = ptInput
      end
      item
        DataType = ftString
        Name = 'P_COD_CARG'
        ParamType = ptInput
      end
      item
        DataType = ftInteger
        Name = 'P_RMT_NIVE'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPAcPlant'
    RemoteServer = FrmNmTavix.DCOMCnction
    Company = 0
    SAuditFields = False
    object QryAcPlantTIP_CARG: TStringField
      FieldName = 'TIP_CARG'
      FixedChar = True
      Size = 3
    end
  end
  object QryNmPesun: SClientDataSet
    Aggregates = <>
    Params = <
      item
        DataType = ftFloat
        Name = 'P_COD_EMPL'
        ParamType = ptInput
      end
      item
        DataType = ftString
        Name = 'P_NRO_CONT'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPNmPesun'
    RemoteServer = FrmNmTavix.DCOMCnction
    Company = 0
    SAuditFields = False
    object QryNmPesunDES_TTRA: TStringField
      FieldName = 'DES_TTRA'
      Size = 100
    end
  end
  object QryNmHcuen: SClientDataSet
    Aggregates = <>
    Params = <
      item
        DataType = ftInteger
        Name = 'P_COD_SUCU'
        ParamType = ptInput
      end
      item
        DataType = ftString
        Name = 'P_TIP_ENTI'
        ParamType = ptInput
      end
      item
        DataType = ftSmallint
        Name = 'P_COD_EMPR'
        ParamType = ptInput
      end
      item
        DataType = ftFloat
        Name = 'P_COD_EMPL'
        ParamType = ptInput
      end
      item
        DataType = ftString
        Name = 'P_NRO_CONT'
        ParamType = ptInput
      end
      item
        DataType = ftDateTime
        Name = 'P_FEC_MOVI'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPNmHcuen'
    RemoteServer = FrmNmTavix.DCOMCnction
    Company = 0
    SAuditFields = False
    object QryNmHcuenNUM_CUEN: TStringField
      FieldName = 'NUM_CUEN'
      FixedChar = True
      Size = 30
    end
    object QryNmHcuenNOM_ENTI: TStringField
      FieldName = 'NOM_ENTI'
      Size = 100
    end
    object QryNmHcuenNRO_CUEN: TStringField
      FieldName = 'NRO_CUEN'
      FixedChar = True
      Size = 30
    end
    object QryNmHcuenCLA_CUEN: TStringField
      FieldName = 'CLA_CUEN'
      FixedChar = True
      Size = 10
    end
    object QryNmHcuenCOD_ENTI: TSmallintField
      FieldName = 'COD_ENTI'
      Required = True
    end
    object QryNmHcuenRIF_ENTI: TStringField
      FieldName = 'RIF_ENTI'
      FixedChar = True
      Size = 20
    end
  end
  object QryNmHcuen2: SClientDataSet
    Aggregates = <>
    Params = <
      item
        DataType = ftString
        Name = 'P_TIP_ENTI'
        ParamType = ptInput
      end
      item
        DataType = ftSmallint
        Name = 'P_COD_EMPR'
        ParamType = ptInput
      end
      item
        DataType = ftFloat
        Name = 'P_COD_EMPL'
        ParamType = ptInput
      end
      item
        DataType = ftString
        Name = 'P_NRO_CONT'
        ParamType = ptInput
      end
      item
        DataType = ftDateTime
        Name = 'P_FEC_MOVI'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPNmHcuen2'
    RemoteServer = FrmNmTavix.DCOMCnction
    Company = 0
    SAuditFields = False
    object QryNmHcuen2NOM_ENTI: TStringField
      FieldName = 'NOM_ENTI'
      Size = 100
    end
    object QryNmHcuen2NRO_CUEN: TStringField
      FieldName = 'NRO_CUEN'
      FixedChar = True
      Size = 30
    end
    object QryNmHcuen2RIF_ENTI: TStringField
      FieldName = 'RIF_ENTI'
      FixedChar = True
      Size = 20
    end
  end
  object QryNmHsuel: SClientDataSet
    Aggregates = <>
    Params = <
      item
        DataType = ftSmallint
        Name = 'P_COD_EMPR'
        ParamType = ptInput
      end
      item
        DataType = ftFloat
        Name = 'P_COD_EMPL'
        ParamType = ptInput
      end
      item
        DataType = ftString
        Name = 'P_NRO_CONT'
        ParamType = ptInput
      end
      item
        DataType = ftDateTime
        Name = 'P_FEC_NOVE'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPNmHsuel'
    RemoteServer = FrmNmTavix.DCOMCnction
    Company = 0
    SAuditFields = False
    object QryNmHsuelSUE_BASI: TFloatField
      FieldName = 'SUE_BASI'
    end
    object QryNmHsuelCON_FIJ1: TFloatField
      FieldName = 'CON_FIJ1'
    end
    object QryNmHsuelCON_FIJ2: TFloatField
      FieldName = 'CON_FIJ2'
    end
    object QryNmHsuelCON_FIJ3: TFloatField
      FieldName = 'CON_FIJ3'
    end
  end
  object QryGnPapai: SClientDataSet
    Aggregates = <>
    Params = <
      item
        DataType = ftSmallint
        Name = 'P_COD_PAIS'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPGnPapai'
    RemoteServer = FrmNmTavix.DCOMCnction
    Company = 0
    SAuditFields = False
    object QryGnPapaiNAC_IONA: TStringField
      FieldName = 'NAC_IONA'
      Size = 25
    end
  end
  object QryGnEmpre: SClientDataSet
    Aggregates = <>
    Params = <
      item
        DataType = ftSmallint
        Name = 'PSM_COD_EMPR'
        ParamType = ptInput
      end>
    ProviderName = 'DtsGnEmpre'
    RemoteServer = FrmNmTavix.DCOMCnction
    Company = 0
    SAuditFields = False
    object QryGnEmpreCOD_EMPR: TSmallintField
      FieldName = 'COD_EMPR'
      Required = True
    end
    object QryGnEmpreINI_EMPR: TStringField
      FieldName = 'INI_EMPR'
      Required = True
      FixedChar = True
      Size = 10
    end
    object QryGnEmpreNOM_EMPR: TStringField
      FieldName = 'NOM_EMPR'
      Required = True
      FixedChar = True
      Size = 80
    end
    object QryGnEmpreBMP_REPO: TBlobField
      FieldName = 'BMP_REPO'
    end
    object QryGnEmpreNIT_EMPR: TFloatField
      FieldName = 'NIT_EMPR'
      Required = True
    end
    object QryGnEmprePAI_EMPR: TSmallintField
      FieldName = 'PAI_EMPR'
    end
  end
  object frxDBQryNmContr: TfrxDBDataset
    UserName = 'QryNmContr'
    CloseDataSource = False
    DataSet = QryNmContr
    BCDToCurrency = False
  end
  object frxDBQryGnEmpre: TfrxDBDataset
    UserName = 'QryGnEmpre'
    CloseDataSource = False
    DataSet = QryGnEmpre
    BCDToCurrency = False
  end
  object frxTavix: TfrxReport
    Version = '5.6.1'
    DataSets = <
      item
        DataSet = frxDBQryGnEmpre
        DataSetName = 'QryGnEmpre'
      end
      item
        DataSet = frxDBQryNmContr
        DataSetName = 'QryNmContr'
      end>
    Variables = <
      item
        Name = ' Globales'
      end
      item
        Name = 'gStCodUsua'
        Value = Null
      end
      item
        Name = 'gStDateFormat'
        Value = Null
      end
      item
        Name = 'gStNomProg'
        Value = Null
      end
      item
        Name = ' Reporte'
      end
      item
        Name = 'gSmCodEmpr'
        Value = Null
      end
      item
        Name = 'gStLabel41'
        Value = Null
      end
      item
        Name = 'gStLabel42'
        Value = Null
      end
      item
        Name = 'gStLabel43'
        Value = Null
      end
      item
        Name = 'gStLabel44'
        Value = Null
      end
      item
        Name = 'gStFecIniVaca1'
        Value = Null
      end
      item
        Name = 'gStFecFinVaca1'
        Value = Null
      end
      item
        Name = 'gStFecIniVaca2'
        Value = Null
      end
      item
        Name = 'gStFecFinVaca2'
        Value = Null
      end
      item
        Name = 'gstConcepto1'
        Value = Null
      end
      item
        Name = 'gstConcepto2'
        Value = Null
      end
      item
        Name = 'gstConcepto3'
        Value = Null
      end
      item
        Name = 'gstConcepto4'
        Value = Null
      end
      item
        Name = 'gstConcepto5'
        Value = Null
      end
      item
        Name = 'gstConcepto6'
        Value = Null
      end
      item
        Name = 'gstConcepto7'
        Value = Null
      end
      item
        Name = 'gstConcepto8'
        Value = Null
      end
      item
        Name = 'gstConcepto9'
        Value = Null
      end
      item
        Name = 'gstConcepto10'
        Value = Null
      end
      item
        Name = 'gstConcepto11'
        Value = Null
      end
      item
        Name = 'gstConcepto12'
        Value = Null
      end
      item
        Name = 'gstConcepto13'
        Value = Null
      end
      item
        Name = 'gstConcepto14'
        Value = Null
      end
      item
        Name = 'gStDiasHoras1'
        Value = Null
      end
      item
        Name = 'gStDiasHoras2'
        Value = Null
      end
      item
        Name = 'gStDiasHoras3'
        Value = Null
      end
      item
        Name = 'gStDiasHoras4'
        Value = Null
      end
      item
        Name = 'gStDiasHoras5'
        Value = Null
      end
      item
        Name = 'gStDiasHoras6'
        Value = Null
      end
      item
        Name = 'gStDiasHoras7'
        Value = Null
      end
      item
        Name = 'gStDiasHoras8'
        Value = Null
      end
      item
        Name = 'gStDiasHoras9'
        Value = Null
      end
      item
        Name = 'gStDiasHoras10'
        Value = Null
      end
      item
        Name = 'gStDiasHoras11'
        Value = Null
      end
      item
        Name = 'gStDiasHoras12'
        Value = Null
      end
      item
        Name = 'gStDiasHoras13'
        Value = Null
      end
      item
        Name = 'gStDiasHoras14'
        Value = Null
      end
      item
        Name = 'gStImporte1'
        Value = Null
      end
      item
        Name = 'gStImporte2'
        Value = Null
      end
      item
        Name = 'gStImporte3'
        Value = Null
      end
      item
        Name = 'gStImporte4'
        Value = Null
      end
      item
        Name = 'gStImporte5'
        Value = Null
      end
      item
        Name = 'gStImporte6'
        Value = Null
      end
      item
        Name = 'gStImporte7'
        Value = Null
      end
      item
        Name = 'gStImporte8'
        Value = Null
      end
      item
        Name = 'gStImporte9'
        Value = Null
      end
      item
        Name = 'gStImporte10'
        Value = Null
      end
      item
        Name = 'gStImporte11'
        Value = Null
      end
      item
        Name = 'gStImporte12'
        Value = Null
      end
      item
        Name = 'gStImporte13'
        Value = Null
      end
      item
        Name = 'gStImporte14'
        Value = Null
      end
      item
        Name = 'gstConceptoE1'
        Value = Null
      end
      item
        Name = 'gstConceptoE2'
        Value = Null
      end
      item
        Name = 'gstConceptoE3'
        Value = Null
      end
      item
        Name = 'gstConceptoE4'
        Value = Null
      end
      item
        Name = 'gstConceptoE5'
        Value = Null
      end
      item
        Name = 'gstConceptoE6'
        Value = Null
      end
      item
        Name = 'gstConceptoE7'
        Value = Null
      end
      item
        Name = 'gstConceptoE8'
        Value = Null
      end
      item
        Name = 'gstConceptoE9'
        Value = Null
      end
      item
        Name = 'gstConceptoE10'
        Value = Null
      end
      item
        Name = 'gstConceptoE11'
        Value = Null
      end
      item
        Name = 'gstConceptoE12'
        Value = Null
      end
      item
        Name = 'gstConceptoE13'
        Value = Null
      end
      item
        Name = 'gstConceptoE14'
        Value = Null
      end
      item
        Name = 'gStDiasHorasE1'
        Value = Null
      end
      item
        Name = 'gStDiasHorasE2'
        Value = Null
      end
      item
        Name = 'gStDiasHorasE3'
        Value = Null
      end
      item
        Name = 'gStDiasHorasE4'
        Value = Null
      end
      item
        Name = 'gStDiasHorasE5'
        Value = Null
      end
      item
        Name = 'gStDiasHorasE6'
        Value = Null
      end
      item
        Name = 'gStDiasHorasE7'
        Value = Null
      end
      item
        Name = 'gStDiasHorasE8'
        Value = Null
      end
      item
        Name = 'gStDiasHorasE9'
        Value = Null
      end
      item
        Name = 'gStDiasHorasE10'
        Value = Null
      end
      item
        Name = 'gStDiasHorasE11'
        Value = Null
      end
      item
        Name = 'gStDiasHorasE12'
        Value = Null
      end
      item
        Name = 'gStDiasHorasE13'
        Value = Null
      end
      item
        Name = 'gStDiasHorasE14'
        Value = Null
      end
      item
        Name = 'gStImporteE1'
        Value = Null
      end
      item
        Name = 'gStImporteE2'
        Value = Null
      end
      item
        Name = 'gStImporteE3'
        Value = Null
      end
      item
        Name = 'gStImporteE4'
        Value = Null
      end
      item
        Name = 'gStImporteE5'
        Value = Null
      end
      item
        Name = 'gStImporteE6'
        Value = Null
      end
      item
        Name = 'gStImporteE7'
        Value = Null
      end
      item
        Name = 'gStImporteE8'
        Value = Null
      end
      item
        Name = 'gStImporteE9'
        Value = Null
      end
      item
        Name = 'gStImporteE10'
        Value = Null
      end
      item
        Name = 'gStImporteE11'
        Value = Null
      end
      item
        Name = 'gStImporteE12'
        Value = Null
      end
      item
        Name = 'gStImporteE13'
        Value = Null
      end
      item
        Name = 'gStImporteE14'
        Value = Null
      end
      item
        Name = 'gStFecTitulo'
        Value = Null
      end
      item
        Name = 'gStLabel37'
        Value = Null
      end
      item
        Name = 'gStLabel38'
        Value = Null
      end
      item
        Name = 'gStLabel40'
        Value = Null
      end
      item
        Name = 'gStLabel39'
        Value = Null
      end
      item
        Name = 'gStAportes1'
        Value = Null
      end
      item
        Name = 'gStPorApor1'
        Value = Null
      end
      item
        Name = 'gStImporteA1'
        Value = Null
      end
      item
        Name = 'gStAportes2'
        Value = Null
      end
      item
        Name = 'gStPorApor2'
        Value = Null
      end
      item
        Name = 'gStImporteA2'
        Value = Null
      end
      item
        Name = 'gStAportes4'
        Value = Null
      end
      item
        Name = 'gStPorApor4'
        Value = Null
      end
      item
        Name = 'gStImporteA4'
        Value = Null
      end
      item
        Name = 'gStAportes5'
        Value = Null
      end
      item
        Name = 'gStPorApor5'
        Value = Null
      end
      item
        Name = 'gStImporteA5'
        Value = Null
      end
      item
        Name = 'gStAportes6'
        Value = Null
      end
      item
        Name = 'gStPorApor6'
        Value = Null
      end
      item
        Name = 'gStImporteA6'
        Value = Null
      end
      item
        Name = 'gStAportes7'
        Value = Null
      end
      item
        Name = 'gStPorApor7'
        Value = Null
      end
      item
        Name = 'gStImporteA7'
        Value = Null
      end
      item
        Name = 'gStAportes8'
        Value = Null
      end
      item
        Name = 'gStPorApor8'
        Value = Null
      end
      item
        Name = 'gStImporteA8'
        Value = Null
      end
      item
        Name = 'gStAportes9'
        Value = Null
      end
      item
        Name = 'gStPorApor9'
        Value = Null
      end
      item
        Name = 'gStImporteA9'
        Value = Null
      end
      item
        Name = 'gStAportes10'
        Value = Null
      end
      item
        Name = 'gStPorApor10'
        Value = Null
      end
      item
        Name = 'gStImporteA10'
        Value = Null
      end
      item
        Name = 'gStAportes11'
        Value = Null
      end
      item
        Name = 'gStPorApor11'
        Value = Null
      end
      item
        Name = 'gStImporteA11'
        Value = Null
      end
      item
        Name = 'gStAportes3'
        Value = Null
      end
      item
        Name = 'gStPorApor3'
        Value = Null
      end
      item
        Name = 'gStImporteA3'
        Value = Null
      end
      item
        Name = 'gStAportesP3'
        Value = Null
      end
      item
        Name = 'gStPorAporP3'
        Value = Null
      end
      item
        Name = 'gStImporteAP3'
        Value = Null
      end
      item
        Name = 'gStLabel46'
        Value = Null
      end>
    PreviewOptions.AllowEdit = False
    PreviewOptions.Buttons = [pbPrint, pbLoad, pbSave, pbExport, pbZoom, pbFind, pbOutline, pbPageSetup, pbTools, pbEdit, pbNavigator, pbExportQuick]
    PreviewOptions.Zoom = 1.0
    PrintOptions.Printer = 'Por defecto'
    ScriptLanguage = 'PascalScript'
    ScriptText.Strings = (
      'procedure MasterData1OnBeforePrint(Sender: TfrxComponent);'
      'begin'
      ''
      'end;'
      ''
      'begin'
      ''
      'end.')
    OnGetValue = frxTavixGetValue
    object Page1: TfrxReportPage
      PaperWidth = 210.0
      PaperHeight = 297.0
      PaperSize = 9
      LeftMargin = 10.0
      RightMargin = 10.0
      TopMargin = 10.0
      BottomMargin = 10.0
      object PageHeader1: TfrxPageHeader
        Height = 8.00
        Top = 5.00
        Width = 190.00
        object Memo1: TfrxMemoView
          Left = 75.00
          Top = 0.00
          Width = 115.00
          Height = 5.00
          Font.Color = clWindowText
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          Alignment = taRightJustify
          Text = '[gStFecTitulo]'
        end
      end
      object MasterData1: TfrxMasterData
        Height = 113.00
        Top = 29.00
        Width = 190.00
        DataSet = frxDBQryNmContr
        StartNewPage = True
        RowCount = 0
        PrintIfDetailEmpty = True
        PrintChildIfInvisible = True
        Child = Child1
        OnBeforePrint = 'MasterData1OnBeforePrint'
        object Memo2: TfrxMemoView
          Left = 0.00
          Top = 0.00
          Width = 20.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[QryNmContr."COD_INTE"]'
        end
        object Memo3: TfrxMemoView
          Left = 20.00
          Top = 0.00
          Width = 54.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[QryNmContr."APE_EMPL"] [QryNmContr."NOM_EMPL"]'
        end
        object Memo4: TfrxMemoView
          Left = 74.00
          Top = 0.00
          Width = 48.00
          Height = 4.00
          DataSet = frxDBQryNmContr
          DataField = 'DtfCargo'
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
        end
        object Memo5: TfrxMemoView
          Left = 122.00
          Top = 0.00
          Width = 48.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[QryNmContr."DtfNivelCargo"]'
        end
        object Memo6: TfrxMemoView
          Left = 170.00
          Top = 0.00
          Width = 30.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          DisplayFormat = '%2.2n'
          Text = 'S/. [QryNmContr."DtfSueldoBasico"]'
        end
        object Memo7: TfrxMemoView
          Left = 0.00
          Top = 4.00
          Width = 20.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[QryNmContr."DtfCodEmpl"]'
        end
        object Memo8: TfrxMemoView
          Left = 20.00
          Top = 4.00
          Width = 17.00
          Height = 4.00
          DataSet = frxDBQryNmContr
          DataField = 'FEC_INGR'
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
        end
        object Memo9: TfrxMemoView
          Left = 37.00
          Top = 4.00
          Width = 17.00
          Height = 4.00
          DataSet = frxDBQryNmContr
          DataField = 'FEC_DEJA'
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
        end
        object Memo10: TfrxMemoView
          Left = 54.00
          Top = 4.00
          Width = 41.00
          Height = 4.00
          DataSet = frxDBQryNmContr
          DataField = 'DtfNomCenp'
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
        end
        object Memo11: TfrxMemoView
          Left = 95.00
          Top = 4.00
          Width = 55.00
          Height = 3.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[QryNmContr."DtfCcost"]'
        end
        object Memo12: TfrxMemoView
          Left = 150.00
          Top = 4.00
          Width = 20.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[QryNmContr."DtfCategoria"]'
        end
        object Memo13: TfrxMemoView
          Left = 170.00
          Top = 4.00
          Width = 20.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[QryNmContr."DtfTipoTrabajo"]'
        end
        object Memo14: TfrxMemoView
          Left = 0.00
          Top = 8.00
          Width = 5.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[QryNmContr."SEX_EMPL"]'
        end
        object Memo15: TfrxMemoView
          Left = 5.00
          Top = 8.00
          Width = 25.00
          Height = 4.00
          DataSet = frxDBQryNmContr
          DataField = 'NAC_IONA'
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
        end
        object Memo16: TfrxMemoView
          Left = 30.00
          Top = 8.00
          Width = 17.00
          Height = 4.00
          DataSet = frxDBQryNmContr
          DataField = 'FOR_PAGO'
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
        end
        object Memo17: TfrxMemoView
          Left = 47.00
          Top = 8.00
          Width = 50.00
          Height = 4.00
          DataSet = frxDBQryNmContr
          DataField = 'DtfEntidad'
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
        end
        object Memo18: TfrxMemoView
          Left = 97.00
          Top = 8.00
          Width = 21.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[QryNmContr."DtfTipoCuenta"]'
        end
        object Memo19: TfrxMemoView
          Left = 118.00
          Top = 8.00
          Width = 20.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[QryNmContr."DtfNroCuenta"]'
        end
        object Memo20: TfrxMemoView
          Left = 138.00
          Top = 8.00
          Width = 32.00
          Height = 4.00
          DataSet = frxDBQryNmContr
          DataField = 'DtfEntiPension'
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
        end
        object Memo21: TfrxMemoView
          Left = 169.94
          Top = 8.00
          Width = 20.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[QryNmContr."DtfCuspp"]'
        end
        object Memo22: TfrxMemoView
          Left = 0.00
          Top = 12.00
          Width = 20.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStLabel41]'
        end
        object Memo23: TfrxMemoView
          Left = 19.94
          Top = 12.00
          Width = 20.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStLabel42]'
        end
        object Memo24: TfrxMemoView
          Left = 39.88
          Top = 12.00
          Width = 30.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStLabel43]'
        end
        object Memo25: TfrxMemoView
          Left = 70.00
          Top = 12.00
          Width = 30.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStLabel44]'
        end
        object Memo26: TfrxMemoView
          Left = 100.00
          Top = 12.00
          Width = 20.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStFecIniVaca1]'
        end
        object Memo27: TfrxMemoView
          Left = 120.00
          Top = 12.00
          Width = 20.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStFecFinVaca1]'
        end
        object Memo28: TfrxMemoView
          Left = 140.00
          Top = 12.00
          Width = 20.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStFecIniVaca2]'
        end
        object Memo29: TfrxMemoView
          Left = 160.00
          Top = 12.00
          Width = 20.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStFecFinVaca2]'
        end
        object Memo30: TfrxMemoView
          Left = 0.00
          Top = 18.00
          Width = 40.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConcepto1]'
        end
        object Memo31: TfrxMemoView
          Left = 0.00
          Top = 22.00
          Width = 40.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConcepto2]'
        end
        object Memo32: TfrxMemoView
          Left = 0.00
          Top = 26.47
          Width = 40.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConcepto3]'
        end
        object Memo33: TfrxMemoView
          Left = 0.00
          Top = 30.94
          Width = 40.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConcepto4]'
        end
        object Memo34: TfrxMemoView
          Left = 0.00
          Top = 35.00
          Width = 40.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConcepto5]'
        end
        object Memo35: TfrxMemoView
          Left = 0.00
          Top = 39.00
          Width = 40.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConcepto6]'
        end
        object Memo36: TfrxMemoView
          Left = 0.00
          Top = 43.00
          Width = 40.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConcepto7]'
        end
        object Memo37: TfrxMemoView
          Left = 0.00
          Top = 47.00
          Width = 40.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConcepto8]'
        end
        object Memo38: TfrxMemoView
          Left = 0.00
          Top = 51.00
          Width = 40.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConcepto9]'
        end
        object Memo39: TfrxMemoView
          Left = 0.00
          Top = 55.00
          Width = 40.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConcepto10]'
        end
        object Memo40: TfrxMemoView
          Left = 0.00
          Top = 59.00
          Width = 40.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConcepto11]'
        end
        object Memo41: TfrxMemoView
          Left = 0.00
          Top = 63.00
          Width = 40.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConcepto12]'
        end
        object Memo42: TfrxMemoView
          Left = 0.00
          Top = 67.00
          Width = 40.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConcepto13]'
        end
        object Memo43: TfrxMemoView
          Left = 0.00
          Top = 71.00
          Width = 40.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConcepto14]'
        end
        object Memo44: TfrxMemoView
          Left = 40.21
          Top = 18.00
          Width = 10.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHoras1]'
        end
        object Memo45: TfrxMemoView
          Left = 40.21
          Top = 22.00
          Width = 10.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHoras2]'
        end
        object Memo46: TfrxMemoView
          Left = 40.21
          Top = 26.50
          Width = 10.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHoras3]'
        end
        object Memo47: TfrxMemoView
          Left = 40.21
          Top = 31.00
          Width = 10.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHoras4]'
        end
        object Memo48: TfrxMemoView
          Left = 40.21
          Top = 35.00
          Width = 10.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHoras5]'
        end
        object Memo49: TfrxMemoView
          Left = 40.21
          Top = 39.00
          Width = 10.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHoras6]'
        end
        object Memo50: TfrxMemoView
          Left = 40.21
          Top = 43.00
          Width = 10.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHoras7]'
        end
        object Memo51: TfrxMemoView
          Left = 40.21
          Top = 47.00
          Width = 10.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHoras8]'
        end
        object Memo52: TfrxMemoView
          Left = 40.21
          Top = 51.00
          Width = 10.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHoras9]'
        end
        object Memo53: TfrxMemoView
          Left = 40.21
          Top = 55.00
          Width = 10.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHoras10]'
        end
        object Memo54: TfrxMemoView
          Left = 40.21
          Top = 59.00
          Width = 10.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHoras11]'
        end
        object Memo55: TfrxMemoView
          Left = 40.21
          Top = 63.00
          Width = 10.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHoras12]'
        end
        object Memo56: TfrxMemoView
          Left = 40.21
          Top = 67.00
          Width = 10.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHoras13]'
        end
        object Memo57: TfrxMemoView
          Left = 40.21
          Top = 71.00
          Width = 10.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHoras14]'
        end
        object Memo58: TfrxMemoView
          Left = 50.21
          Top = 18.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporte1]'
        end
        object Memo59: TfrxMemoView
          Left = 50.21
          Top = 22.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporte2]'
        end
        object Memo60: TfrxMemoView
          Left = 50.21
          Top = 26.50
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporte3]'
        end
        object Memo61: TfrxMemoView
          Left = 50.21
          Top = 31.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporte4]'
        end
        object Memo62: TfrxMemoView
          Left = 50.21
          Top = 35.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporte5]'
        end
        object Memo63: TfrxMemoView
          Left = 50.21
          Top = 39.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporte6]'
        end
        object Memo64: TfrxMemoView
          Left = 50.21
          Top = 43.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporte7]'
        end
        object Memo65: TfrxMemoView
          Left = 50.21
          Top = 47.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporte8]'
        end
        object Memo66: TfrxMemoView
          Left = 50.21
          Top = 51.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporte9]'
        end
        object Memo67: TfrxMemoView
          Left = 50.21
          Top = 55.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporte10]'
        end
        object Memo68: TfrxMemoView
          Left = 50.21
          Top = 59.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporte11]'
        end
        object Memo69: TfrxMemoView
          Left = 50.21
          Top = 63.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporte12]'
        end
        object Memo70: TfrxMemoView
          Left = 50.21
          Top = 67.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporte13]'
        end
        object Memo71: TfrxMemoView
          Left = 50.21
          Top = 71.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporte14]'
        end
        object Memo72: TfrxMemoView
          Left = 65.08
          Top = 18.00
          Width = 50.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConceptoE1]'
        end
        object Memo73: TfrxMemoView
          Left = 65.08
          Top = 22.00
          Width = 50.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConceptoE2]'
        end
        object Memo74: TfrxMemoView
          Left = 65.08
          Top = 26.50
          Width = 50.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConceptoE3]'
        end
        object Memo75: TfrxMemoView
          Left = 65.08
          Top = 31.00
          Width = 50.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConceptoE4]'
        end
        object Memo76: TfrxMemoView
          Left = 65.08
          Top = 35.00
          Width = 50.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConceptoE5]'
        end
        object Memo77: TfrxMemoView
          Left = 65.08
          Top = 39.00
          Width = 50.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConceptoE6]'
        end
        object Memo78: TfrxMemoView
          Left = 65.08
          Top = 43.00
          Width = 50.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConceptoE7]'
        end
        object Memo79: TfrxMemoView
          Left = 65.08
          Top = 47.00
          Width = 50.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConceptoE8]'
        end
        object Memo80: TfrxMemoView
          Left = 65.08
          Top = 51.00
          Width = 50.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConceptoE9]'
        end
        object Memo81: TfrxMemoView
          Left = 65.08
          Top = 55.00
          Width = 50.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConceptoE10]'
        end
        object Memo82: TfrxMemoView
          Left = 65.08
          Top = 59.00
          Width = 50.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConceptoE11]'
        end
        object Memo83: TfrxMemoView
          Left = 65.08
          Top = 63.00
          Width = 50.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConceptoE12]'
        end
        object Memo84: TfrxMemoView
          Left = 65.08
          Top = 67.00
          Width = 50.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConceptoE13]'
        end
        object Memo85: TfrxMemoView
          Left = 65.08
          Top = 71.00
          Width = 50.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConceptoE14]'
        end
        object Memo86: TfrxMemoView
          Left = 115.08
          Top = 18.00
          Width = 7.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHorasE1]'
        end
        object Memo87: TfrxMemoView
          Left = 115.08
          Top = 22.00
          Width = 7.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHorasE2]'
        end
        object Memo88: TfrxMemoView
          Left = 115.08
          Top = 26.50
          Width = 7.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHorasE3]'
        end
        object Memo89: TfrxMemoView
          Left = 115.08
          Top = 31.00
          Width = 7.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHorasE4]'
        end
        object Memo90: TfrxMemoView
          Left = 115.08
          Top = 35.00
          Width = 7.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHorasE5]'
        end
        object Memo91: TfrxMemoView
          Left = 115.08
          Top = 39.00
          Width = 7.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHorasE6]'
        end
        object Memo92: TfrxMemoView
          Left = 115.08
          Top = 43.00
          Width = 7.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHorasE7]'
        end
        object Memo93: TfrxMemoView
          Left = 115.08
          Top = 47.00
          Width = 7.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHorasE8]'
        end
        object Memo94: TfrxMemoView
          Left = 115.08
          Top = 51.00
          Width = 7.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHorasE9]'
        end
        object Memo95: TfrxMemoView
          Left = 115.08
          Top = 55.00
          Width = 7.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHorasE10]'
        end
        object Memo96: TfrxMemoView
          Left = 115.08
          Top = 59.00
          Width = 7.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHorasE11]'
        end
        object Memo97: TfrxMemoView
          Left = 115.08
          Top = 63.00
          Width = 7.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHorasE12]'
        end
        object Memo98: TfrxMemoView
          Left = 115.08
          Top = 67.00
          Width = 7.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHorasE13]'
        end
        object Memo99: TfrxMemoView
          Left = 115.08
          Top = 71.00
          Width = 7.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHorasE14]'
        end
        object Memo100: TfrxMemoView
          Left = 121.90
          Top = 18.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteE1]'
        end
        object Memo101: TfrxMemoView
          Left = 121.90
          Top = 22.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteE2]'
        end
        object Memo102: TfrxMemoView
          Left = 121.90
          Top = 26.50
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteE3]'
        end
        object Memo103: TfrxMemoView
          Left = 121.90
          Top = 31.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteE4]'
        end
        object Memo104: TfrxMemoView
          Left = 121.90
          Top = 35.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteE5]'
        end
        object Memo105: TfrxMemoView
          Left = 121.90
          Top = 39.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteE6]'
        end
        object Memo106: TfrxMemoView
          Left = 121.90
          Top = 43.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteE7]'
        end
        object Memo107: TfrxMemoView
          Left = 121.90
          Top = 47.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteE8]'
        end
        object Memo108: TfrxMemoView
          Left = 121.90
          Top = 51.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteE9]'
        end
        object Memo109: TfrxMemoView
          Left = 121.90
          Top = 55.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteE10]'
        end
        object Memo110: TfrxMemoView
          Left = 121.90
          Top = 59.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteE11]'
        end
        object Memo111: TfrxMemoView
          Left = 121.90
          Top = 63.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteE12]'
        end
        object Memo112: TfrxMemoView
          Left = 121.90
          Top = 67.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteE13]'
        end
        object Memo113: TfrxMemoView
          Left = 121.90
          Top = 71.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteE14]'
        end
        object Memo114: TfrxMemoView
          Left = 137.14
          Top = 18.00
          Width = 29.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStAportes1]'
        end
        object Memo115: TfrxMemoView
          Left = 137.14
          Top = 22.00
          Width = 29.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStAportes2]'
        end
        object Memo116: TfrxMemoView
          Left = 137.14
          Top = 26.50
          Width = 29.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStAportes3]'
        end
        object Memo117: TfrxMemoView
          Left = 137.14
          Top = 31.00
          Width = 29.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStAportes4]'
        end
        object Memo118: TfrxMemoView
          Left = 137.14
          Top = 35.00
          Width = 29.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStAportes5]'
        end
        object Memo119: TfrxMemoView
          Left = 137.14
          Top = 39.00
          Width = 29.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStAportes6]'
        end
        object Memo120: TfrxMemoView
          Left = 137.14
          Top = 43.00
          Width = 29.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStAportes7]'
        end
        object Memo121: TfrxMemoView
          Left = 137.14
          Top = 47.00
          Width = 29.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStAportes8]'
        end
        object Memo122: TfrxMemoView
          Left = 137.14
          Top = 51.00
          Width = 29.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStAportes9]'
        end
        object Memo123: TfrxMemoView
          Left = 137.14
          Top = 55.00
          Width = 29.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStAportes10]'
        end
        object Memo124: TfrxMemoView
          Left = 137.14
          Top = 59.00
          Width = 29.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStAportes11]'
        end
        object Memo125: TfrxMemoView
          Left = 166.61
          Top = 18.00
          Width = 8.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStPorApor1]'
        end
        object Memo126: TfrxMemoView
          Left = 166.61
          Top = 22.00
          Width = 8.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStPorApor2]'
        end
        object Memo127: TfrxMemoView
          Left = 166.61
          Top = 26.50
          Width = 8.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStPorApor3]'
        end
        object Memo128: TfrxMemoView
          Left = 166.61
          Top = 31.00
          Width = 8.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStPorApor4]'
        end
        object Memo129: TfrxMemoView
          Left = 166.61
          Top = 35.00
          Width = 8.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStPorApor5]'
        end
        object Memo130: TfrxMemoView
          Left = 166.61
          Top = 39.00
          Width = 8.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStPorApor6]'
        end
        object Memo131: TfrxMemoView
          Left = 166.61
          Top = 43.00
          Width = 8.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStPorApor7]'
        end
        object Memo132: TfrxMemoView
          Left = 166.61
          Top = 47.00
          Width = 8.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStPorApor8]'
        end
        object Memo133: TfrxMemoView
          Left = 166.61
          Top = 51.00
          Width = 8.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStPorApor9]'
        end
        object Memo134: TfrxMemoView
          Left = 166.61
          Top = 55.00
          Width = 8.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStPorApor10]'
        end
        object Memo135: TfrxMemoView
          Left = 166.61
          Top = 59.00
          Width = 8.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStPorApor11]'
        end
        object Memo136: TfrxMemoView
          Left = 174.64
          Top = 18.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteA1]'
        end
        object Memo137: TfrxMemoView
          Left = 174.64
          Top = 22.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteA2]'
        end
        object Memo138: TfrxMemoView
          Left = 174.64
          Top = 26.50
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteA3]'
        end
        object Memo139: TfrxMemoView
          Left = 174.64
          Top = 31.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteA4]'
        end
        object Memo140: TfrxMemoView
          Left = 174.64
          Top = 35.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteA5]'
        end
        object Memo141: TfrxMemoView
          Left = 174.64
          Top = 39.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteA6]'
        end
        object Memo142: TfrxMemoView
          Left = 174.64
          Top = 43.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteA7]'
        end
        object Memo143: TfrxMemoView
          Left = 174.64
          Top = 47.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteA8]'
        end
        object Memo144: TfrxMemoView
          Left = 174.64
          Top = 51.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteA9]'
        end
        object Memo145: TfrxMemoView
          Left = 174.64
          Top = 55.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteA10]'
        end
        object Memo146: TfrxMemoView
          Left = 174.64
          Top = 59.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteA11]'
        end
        object Memo147: TfrxMemoView
          Left = 174.91
          Top = 71.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStLabel40]'
        end
        object Memo148: TfrxMemoView
          Left = 50.20
          Top = 78.00
          Width = 40.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStLabel37]'
        end
        object Memo149: TfrxMemoView
          Left = 122.48
          Top = 78.00
          Width = 30.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStLabel38]'
        end
        object Memo150: TfrxMemoView
          Left = 169.91
          Top = 78.00
          Width = 20.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStLabel39]'
        end
        object Memo151: TfrxMemoView
          Left = 0.00
          Top = 83.00
          Width = 190.00
          Height = 5.00
          Font.Color = clWindowText
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          Text = '[gStLabel46]'
        end
      end
      object Child1: TfrxChild
        Height = 8.00
        Top = 148.00
        Width = 190.00
        Child = Child2
        object Memo152: TfrxMemoView
          Left = 75.00
          Top = 0.00
          Width = 115.00
          Height = 5.00
          Font.Color = clWindowText
          Font.Height = -13
          Font.Name = 'Arial'
          Font.Style = [fsBold]
          Alignment = taRightJustify
          Text = '[gStFecTitulo]'
        end
      end
      object Child2: TfrxChild
        Height = 84.00
        Top = 162.00
        Width = 190.00
        object Memo153: TfrxMemoView
          Left = 0.00
          Top = 0.00
          Width = 20.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[QryNmContr."COD_INTE"]'
        end
        object Memo154: TfrxMemoView
          Left = 20.00
          Top = 0.00
          Width = 54.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[QryNmContr."APE_EMPL"] [QryNmContr."NOM_EMPL"]'
        end
        object Memo155: TfrxMemoView
          Left = 74.00
          Top = 0.00
          Width = 48.00
          Height = 4.00
          DataSet = frxDBQryNmContr
          DataField = 'DtfCargo'
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
        end
        object Memo156: TfrxMemoView
          Left = 122.00
          Top = 0.00
          Width = 48.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[QryNmContr."DtfNivelCargo"]'
        end
        object Memo157: TfrxMemoView
          Left = 170.00
          Top = 0.00
          Width = 30.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          DisplayFormat = '%2.2n'
          Text = 'S/. [QryNmContr."DtfSueldoBasico"]'
        end
        object Memo158: TfrxMemoView
          Left = 0.00
          Top = 4.00
          Width = 20.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[QryNmContr."DtfCodEmpl"]'
        end
        object Memo159: TfrxMemoView
          Left = 20.00
          Top = 4.00
          Width = 17.00
          Height = 4.00
          DataSet = frxDBQryNmContr
          DataField = 'FEC_INGR'
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
        end
        object Memo160: TfrxMemoView
          Left = 37.00
          Top = 4.00
          Width = 17.00
          Height = 4.00
          DataSet = frxDBQryNmContr
          DataField = 'FEC_DEJA'
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
        end
        object Memo161: TfrxMemoView
          Left = 54.00
          Top = 4.00
          Width = 41.00
          Height = 4.00
          DataSet = frxDBQryNmContr
          DataField = 'DtfNomCenp'
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
        end
        object Memo162: TfrxMemoView
          Left = 95.00
          Top = 4.00
          Width = 55.00
          Height = 3.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[QryNmContr."DtfCcost"]'
        end
        object Memo163: TfrxMemoView
          Left = 150.00
          Top = 4.00
          Width = 20.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[QryNmContr."DtfCategoria"]'
        end
        object Memo164: TfrxMemoView
          Left = 170.00
          Top = 4.00
          Width = 20.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[QryNmContr."DtfTipoTrabajo"]'
        end
        object Memo165: TfrxMemoView
          Left = 0.00
          Top = 8.00
          Width = 5.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[QryNmContr."SEX_EMPL"]'
        end
        object Memo166: TfrxMemoView
          Left = 5.00
          Top = 8.00
          Width = 25.00
          Height = 4.00
          DataSet = frxDBQryNmContr
          DataField = 'NAC_IONA'
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
        end
        object Memo167: TfrxMemoView
          Left = 30.00
          Top = 8.00
          Width = 17.00
          Height = 4.00
          DataSet = frxDBQryNmContr
          DataField = 'FOR_PAGO'
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
        end
        object Memo168: TfrxMemoView
          Left = 47.00
          Top = 8.00
          Width = 50.00
          Height = 4.00
          DataSet = frxDBQryNmContr
          DataField = 'DtfEntidad'
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
        end
        object Memo169: TfrxMemoView
          Left = 97.00
          Top = 8.00
          Width = 21.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[QryNmContr."DtfTipoCuenta"]'
        end
        object Memo170: TfrxMemoView
          Left = 118.00
          Top = 8.00
          Width = 20.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[QryNmContr."DtfNroCuenta"]'
        end
        object Memo171: TfrxMemoView
          Left = 138.00
          Top = 8.00
          Width = 32.00
          Height = 4.00
          DataSet = frxDBQryNmContr
          DataField = 'DtfEntiPension'
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
        end
        object Memo172: TfrxMemoView
          Left = 169.94
          Top = 8.00
          Width = 20.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[QryNmContr."DtfCuspp"]'
        end
        object Memo173: TfrxMemoView
          Left = 0.00
          Top = 12.00
          Width = 20.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStLabel41]'
        end
        object Memo174: TfrxMemoView
          Left = 19.94
          Top = 12.00
          Width = 20.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStLabel42]'
        end
        object Memo175: TfrxMemoView
          Left = 39.88
          Top = 12.00
          Width = 30.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStLabel43]'
        end
        object Memo176: TfrxMemoView
          Left = 70.00
          Top = 12.00
          Width = 30.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStLabel44]'
        end
        object Memo177: TfrxMemoView
          Left = 100.00
          Top = 12.00
          Width = 20.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStFecIniVaca1]'
        end
        object Memo178: TfrxMemoView
          Left = 120.00
          Top = 12.00
          Width = 20.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStFecFinVaca1]'
        end
        object Memo179: TfrxMemoView
          Left = 140.00
          Top = 12.00
          Width = 20.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStFecIniVaca2]'
        end
        object Memo180: TfrxMemoView
          Left = 160.00
          Top = 12.00
          Width = 20.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStFecFinVaca2]'
        end
        object Memo181: TfrxMemoView
          Left = 0.00
          Top = 18.00
          Width = 40.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConcepto1]'
        end
        object Memo182: TfrxMemoView
          Left = 0.00
          Top = 22.00
          Width = 40.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConcepto2]'
        end
        object Memo183: TfrxMemoView
          Left = 0.00
          Top = 26.47
          Width = 40.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConcepto3]'
        end
        object Memo184: TfrxMemoView
          Left = 0.00
          Top = 30.94
          Width = 40.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConcepto4]'
        end
        object Memo185: TfrxMemoView
          Left = 0.00
          Top = 35.00
          Width = 40.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConcepto5]'
        end
        object Memo186: TfrxMemoView
          Left = 0.00
          Top = 39.00
          Width = 40.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConcepto6]'
        end
        object Memo187: TfrxMemoView
          Left = 0.00
          Top = 43.00
          Width = 40.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConcepto7]'
        end
        object Memo188: TfrxMemoView
          Left = 0.00
          Top = 47.00
          Width = 40.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConcepto8]'
        end
        object Memo189: TfrxMemoView
          Left = 0.00
          Top = 51.00
          Width = 40.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConcepto9]'
        end
        object Memo190: TfrxMemoView
          Left = 0.00
          Top = 55.00
          Width = 40.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConcepto10]'
        end
        object Memo191: TfrxMemoView
          Left = 0.00
          Top = 59.00
          Width = 40.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConcepto11]'
        end
        object Memo192: TfrxMemoView
          Left = 0.00
          Top = 63.00
          Width = 40.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConcepto12]'
        end
        object Memo193: TfrxMemoView
          Left = 0.00
          Top = 67.00
          Width = 40.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConcepto13]'
        end
        object Memo194: TfrxMemoView
          Left = 0.00
          Top = 71.00
          Width = 40.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConcepto14]'
        end
        object Memo195: TfrxMemoView
          Left = 40.21
          Top = 18.00
          Width = 10.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHoras1]'
        end
        object Memo196: TfrxMemoView
          Left = 40.21
          Top = 22.00
          Width = 10.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHoras2]'
        end
        object Memo197: TfrxMemoView
          Left = 40.21
          Top = 26.50
          Width = 10.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHoras3]'
        end
        object Memo198: TfrxMemoView
          Left = 40.21
          Top = 31.00
          Width = 10.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHoras4]'
        end
        object Memo199: TfrxMemoView
          Left = 40.21
          Top = 35.00
          Width = 10.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHoras5]'
        end
        object Memo200: TfrxMemoView
          Left = 40.21
          Top = 39.00
          Width = 10.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHoras6]'
        end
        object Memo201: TfrxMemoView
          Left = 40.21
          Top = 43.00
          Width = 10.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHoras7]'
        end
        object Memo202: TfrxMemoView
          Left = 40.21
          Top = 47.00
          Width = 10.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHoras8]'
        end
        object Memo203: TfrxMemoView
          Left = 40.21
          Top = 51.00
          Width = 10.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHoras9]'
        end
        object Memo204: TfrxMemoView
          Left = 40.21
          Top = 55.00
          Width = 10.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHoras10]'
        end
        object Memo205: TfrxMemoView
          Left = 40.21
          Top = 59.00
          Width = 10.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHoras11]'
        end
        object Memo206: TfrxMemoView
          Left = 40.21
          Top = 63.00
          Width = 10.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHoras12]'
        end
        object Memo207: TfrxMemoView
          Left = 40.21
          Top = 67.00
          Width = 10.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHoras13]'
        end
        object Memo208: TfrxMemoView
          Left = 40.21
          Top = 71.00
          Width = 10.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHoras14]'
        end
        object Memo209: TfrxMemoView
          Left = 50.21
          Top = 18.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporte1]'
        end
        object Memo210: TfrxMemoView
          Left = 50.21
          Top = 22.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporte2]'
        end
        object Memo211: TfrxMemoView
          Left = 50.21
          Top = 26.50
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporte3]'
        end
        object Memo212: TfrxMemoView
          Left = 50.21
          Top = 31.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporte4]'
        end
        object Memo213: TfrxMemoView
          Left = 50.21
          Top = 35.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporte5]'
        end
        object Memo214: TfrxMemoView
          Left = 50.21
          Top = 39.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporte6]'
        end
        object Memo215: TfrxMemoView
          Left = 50.21
          Top = 43.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporte7]'
        end
        object Memo216: TfrxMemoView
          Left = 50.21
          Top = 47.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporte8]'
        end
        object Memo217: TfrxMemoView
          Left = 50.21
          Top = 51.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporte9]'
        end
        object Memo218: TfrxMemoView
          Left = 50.21
          Top = 55.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporte10]'
        end
        object Memo219: TfrxMemoView
          Left = 50.21
          Top = 59.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporte11]'
        end
        object Memo220: TfrxMemoView
          Left = 50.21
          Top = 63.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporte12]'
        end
        object Memo221: TfrxMemoView
          Left = 50.21
          Top = 67.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporte13]'
        end
        object Memo222: TfrxMemoView
          Left = 50.21
          Top = 71.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporte14]'
        end
        object Memo223: TfrxMemoView
          Left = 65.08
          Top = 18.00
          Width = 50.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConceptoE1]'
        end
        object Memo224: TfrxMemoView
          Left = 65.08
          Top = 22.00
          Width = 50.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConceptoE2]'
        end
        object Memo225: TfrxMemoView
          Left = 65.08
          Top = 26.50
          Width = 50.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConceptoE3]'
        end
        object Memo226: TfrxMemoView
          Left = 65.08
          Top = 31.00
          Width = 50.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConceptoE4]'
        end
        object Memo227: TfrxMemoView
          Left = 65.08
          Top = 35.00
          Width = 50.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConceptoE5]'
        end
        object Memo228: TfrxMemoView
          Left = 65.08
          Top = 39.00
          Width = 50.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConceptoE6]'
        end
        object Memo229: TfrxMemoView
          Left = 65.08
          Top = 43.00
          Width = 50.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConceptoE7]'
        end
        object Memo230: TfrxMemoView
          Left = 65.08
          Top = 47.00
          Width = 50.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConceptoE8]'
        end
        object Memo231: TfrxMemoView
          Left = 65.08
          Top = 51.00
          Width = 50.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConceptoE9]'
        end
        object Memo232: TfrxMemoView
          Left = 65.08
          Top = 55.00
          Width = 50.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConceptoE10]'
        end
        object Memo233: TfrxMemoView
          Left = 65.08
          Top = 59.00
          Width = 50.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConceptoE11]'
        end
        object Memo234: TfrxMemoView
          Left = 65.08
          Top = 63.00
          Width = 50.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConceptoE12]'
        end
        object Memo235: TfrxMemoView
          Left = 65.08
          Top = 67.00
          Width = 50.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConceptoE13]'
        end
        object Memo236: TfrxMemoView
          Left = 65.08
          Top = 71.00
          Width = 50.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gstConceptoE14]'
        end
        object Memo237: TfrxMemoView
          Left = 115.08
          Top = 18.00
          Width = 7.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHorasE1]'
        end
        object Memo238: TfrxMemoView
          Left = 115.08
          Top = 22.00
          Width = 7.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHorasE2]'
        end
        object Memo239: TfrxMemoView
          Left = 115.08
          Top = 26.50
          Width = 7.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHorasE3]'
        end
        object Memo240: TfrxMemoView
          Left = 115.08
          Top = 31.00
          Width = 7.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHorasE4]'
        end
        object Memo241: TfrxMemoView
          Left = 115.08
          Top = 35.00
          Width = 7.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHorasE5]'
        end
        object Memo242: TfrxMemoView
          Left = 115.08
          Top = 39.00
          Width = 7.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHorasE6]'
        end
        object Memo243: TfrxMemoView
          Left = 115.08
          Top = 43.00
          Width = 7.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHorasE7]'
        end
        object Memo244: TfrxMemoView
          Left = 115.08
          Top = 47.00
          Width = 7.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHorasE8]'
        end
        object Memo245: TfrxMemoView
          Left = 115.08
          Top = 51.00
          Width = 7.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHorasE9]'
        end
        object Memo246: TfrxMemoView
          Left = 115.08
          Top = 55.00
          Width = 7.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHorasE10]'
        end
        object Memo247: TfrxMemoView
          Left = 115.08
          Top = 59.00
          Width = 7.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHorasE11]'
        end
        object Memo248: TfrxMemoView
          Left = 115.08
          Top = 63.00
          Width = 7.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHorasE12]'
        end
        object Memo249: TfrxMemoView
          Left = 115.08
          Top = 67.00
          Width = 7.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHorasE13]'
        end
        object Memo250: TfrxMemoView
          Left = 115.08
          Top = 71.00
          Width = 7.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStDiasHorasE14]'
        end
        object Memo251: TfrxMemoView
          Left = 121.90
          Top = 18.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteE1]'
        end
        object Memo252: TfrxMemoView
          Left = 121.90
          Top = 22.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteE2]'
        end
        object Memo253: TfrxMemoView
          Left = 122.00
          Top = 26.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteE3]'
        end
        object Memo254: TfrxMemoView
          Left = 122.00
          Top = 30.50
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteE4]'
        end
        object Memo255: TfrxMemoView
          Left = 121.90
          Top = 35.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteE5]'
        end
        object Memo256: TfrxMemoView
          Left = 122.00
          Top = 39.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteE6]'
        end
        object Memo257: TfrxMemoView
          Left = 121.90
          Top = 43.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteE7]'
        end
        object Memo258: TfrxMemoView
          Left = 121.90
          Top = 47.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteE8]'
        end
        object Memo259: TfrxMemoView
          Left = 121.90
          Top = 51.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteE9]'
        end
        object Memo260: TfrxMemoView
          Left = 121.90
          Top = 55.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteE10]'
        end
        object Memo261: TfrxMemoView
          Left = 121.90
          Top = 59.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteE11]'
        end
        object Memo262: TfrxMemoView
          Left = 121.90
          Top = 63.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteE12]'
        end
        object Memo263: TfrxMemoView
          Left = 121.90
          Top = 67.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteE13]'
        end
        object Memo264: TfrxMemoView
          Left = 121.90
          Top = 71.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteE14]'
        end
        object Memo265: TfrxMemoView
          Left = 137.14
          Top = 18.00
          Width = 29.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStAportes1]'
        end
        object Memo266: TfrxMemoView
          Left = 137.14
          Top = 22.00
          Width = 29.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStAportes2]'
        end
        object Memo267: TfrxMemoView
          Left = 137.14
          Top = 26.50
          Width = 29.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStAportes3]'
        end
        object Memo268: TfrxMemoView
          Left = 137.14
          Top = 31.00
          Width = 29.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStAportes4]'
        end
        object Memo269: TfrxMemoView
          Left = 137.14
          Top = 35.00
          Width = 29.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStAportes5]'
        end
        object Memo270: TfrxMemoView
          Left = 137.14
          Top = 39.00
          Width = 29.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStAportes6]'
        end
        object Memo271: TfrxMemoView
          Left = 137.14
          Top = 43.00
          Width = 29.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStAportes7]'
        end
        object Memo272: TfrxMemoView
          Left = 137.14
          Top = 47.00
          Width = 29.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStAportes8]'
        end
        object Memo273: TfrxMemoView
          Left = 137.14
          Top = 51.00
          Width = 29.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStAportes9]'
        end
        object Memo274: TfrxMemoView
          Left = 137.14
          Top = 55.00
          Width = 29.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStAportes10]'
        end
        object Memo275: TfrxMemoView
          Left = 137.14
          Top = 59.00
          Width = 29.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStAportes11]'
        end
        object Memo276: TfrxMemoView
          Left = 166.61
          Top = 18.00
          Width = 8.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStPorApor1]'
        end
        object Memo277: TfrxMemoView
          Left = 166.61
          Top = 22.00
          Width = 8.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStPorApor2]'
        end
        object Memo278: TfrxMemoView
          Left = 166.61
          Top = 26.50
          Width = 8.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStPorApor3]'
        end
        object Memo279: TfrxMemoView
          Left = 166.61
          Top = 31.00
          Width = 8.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStPorApor4]'
        end
        object Memo280: TfrxMemoView
          Left = 166.61
          Top = 35.00
          Width = 8.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStPorApor5]'
        end
        object Memo281: TfrxMemoView
          Left = 166.61
          Top = 39.00
          Width = 8.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStPorApor6]'
        end
        object Memo282: TfrxMemoView
          Left = 166.61
          Top = 43.00
          Width = 8.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStPorApor7]'
        end
        object Memo283: TfrxMemoView
          Left = 166.61
          Top = 47.00
          Width = 8.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStPorApor8]'
        end
        object Memo284: TfrxMemoView
          Left = 166.61
          Top = 51.00
          Width = 8.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStPorApor9]'
        end
        object Memo285: TfrxMemoView
          Left = 166.61
          Top = 55.00
          Width = 8.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStPorApor10]'
        end
        object Memo286: TfrxMemoView
          Left = 166.61
          Top = 59.00
          Width = 8.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStPorApor11]'
        end
        object Memo287: TfrxMemoView
          Left = 174.64
          Top = 18.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteA1]'
        end
        object Memo288: TfrxMemoView
          Left = 174.64
          Top = 22.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteA2]'
        end
        object Memo289: TfrxMemoView
          Left = 174.64
          Top = 26.50
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteA3]'
        end
        object Memo290: TfrxMemoView
          Left = 174.64
          Top = 31.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteA4]'
        end
        object Memo291: TfrxMemoView
          Left = 174.64
          Top = 35.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteA5]'
        end
        object Memo292: TfrxMemoView
          Left = 174.64
          Top = 39.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteA6]'
        end
        object Memo293: TfrxMemoView
          Left = 174.64
          Top = 43.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteA7]'
        end
        object Memo294: TfrxMemoView
          Left = 174.64
          Top = 47.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteA8]'
        end
        object Memo295: TfrxMemoView
          Left = 174.64
          Top = 51.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteA9]'
        end
        object Memo296: TfrxMemoView
          Left = 174.64
          Top = 55.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteA10]'
        end
        object Memo297: TfrxMemoView
          Left = 174.64
          Top = 59.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Alignment = taRightJustify
          Text = '[gStImporteA11]'
        end
        object Memo298: TfrxMemoView
          Left = 174.91
          Top = 71.00
          Width = 15.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStLabel40]'
        end
        object Memo299: TfrxMemoView
          Left = 50.20
          Top = 78.00
          Width = 40.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStLabel37]'
        end
        object Memo300: TfrxMemoView
          Left = 122.48
          Top = 78.00
          Width = 30.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStLabel38]'
        end
        object Memo301: TfrxMemoView
          Left = 169.91
          Top = 78.00
          Width = 20.00
          Height = 4.00
          Font.Color = clWindowText
          Font.Height = -8
          Font.Name = 'Arial'
          Font.Style = []
          Text = '[gStLabel39]'
        end
      end
    end
  end
  object frxPDFExport1: TfrxPDFExport
    UseFileCache = True
    ShowProgress = True
    OverwritePrompt = False
    DataOnly = False
    PrintOptimized = False
    Outline = False
    Background = False
    HTMLTags = True
    Quality = 95
    Transparency = False
    Author = 'FastReport'
    Subject = 'FastReport PDF export'
    ProtectionFlags = [ePrint, eModify, eCopy, eAnnot]
    HideToolbar = False
    HideMenubar = False
    HideWindowUI = False
    FitWindow = False
    CenterWindow = False
    PrintScaling = False
    PdfA = False
  end
  object frxDesigner1: TfrxDesigner
    DefaultScriptLanguage = 'PascalScript'
    DefaultFont.Color = clWindowText
    DefaultFont.Height = -13
    DefaultFont.Name = 'Arial'
    DefaultFont.Style = []
    DefaultLeftMargin = 10.0
    DefaultRightMargin = 10.0
    DefaultTopMargin = 10.0
    DefaultBottomMargin = 10.0
    DefaultPaperSize = 9
    DefaultOrientation = poPortrait
    TemplateExt = 'fr3'
    Restrictions = []
    RTLLanguage = False
    MemoParentFont = False
  end
end
