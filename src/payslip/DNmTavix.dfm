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
      '       OR '
      '       FEC_HAST BETWEEN :FEC_INIC AND :FEC_FINA)')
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
end
