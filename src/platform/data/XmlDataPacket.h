#pragma once
// The platform's XML data packet of a dataset:
//   <?xml version="1.0" standalone="yes"?>  <DATAPACKET Version="2.0"><METADATA><FIELDS>
//   <FIELD attrname="COD_EMPR" fieldtype="i2" required="true"/>
//   <FIELD attrname="INI_EMPR" fieldtype="string" WIDTH="10"/>...</FIELDS><PARAMS/></METADATA>
//   <ROWDATA><ROW COD_EMPR="1" INI_EMPR="ZEL"/>...</ROWDATA></DATAPACKET>
// (on one line). Every data field in field order, calculated and lookup fields left out; a
// null value leaves its attribute out. Numbers use '.', dates "yyyymmdd", date-times
// "yyyymmddThh:nn:sszzz", flags TRUE and FALSE, blobs base64. Tabs and line breaks are
// written as character references; other control characters and bytes that are not UTF-8,
// which XML cannot hold, become U+FFFD.

#include <string>

namespace data {

class TDataSet;

// The packet of an open dataset; `declareUtf8` adds encoding="UTF-8" to the declaration.
std::string xmlDataPacket(const TDataSet& dataSet, bool declareUtf8 = false);

}  // namespace data
