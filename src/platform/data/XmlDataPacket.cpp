/*
 * Writes an open dataset as one line of XML: first the field definitions, then a ROW element per
 * record with its values as attributes. columnOf picks the type names once per field, valueText
 * turns a value into text by the same field type, and appendEscaped makes names and values fit to
 * stand between quotes. The switches in columnOf and valueText have to be kept in step, because a
 * reader interprets the text by the declared type.
 */
#include "data/XmlDataPacket.h"

#include <cmath>
#include <vector>

#include "data/DataSet.h"
#include "rtl/DateTime.h"
#include "rtl/Format.h"
#include "rtl/FormatSettings.h"
#include "rtl/Text.h"

namespace data {
namespace {

// The packet is the same whatever the user's regional settings.
const rtl::FormatSettings& packetSettings() {
    static const rtl::FormatSettings settings = [] {
        rtl::FormatSettings s;
        s.decimalSeparator = ".";
        s.thousandSeparator = ",";
        s.dateSeparator = "/";
        s.timeSeparator = ":";
        return s;
    }();
    return settings;
}

// XML has no way to hold the other control characters, not even as references, nor bytes
// that are not UTF-8: each becomes U+FFFD, so that the file is always well-formed.
bool xmlChar(char32_t c) {
    // Besides control characters, the surrogates D800 to DFFF and the values FFFE and FFFF are
    // turned away. A tab (9) passes, a vertical tab (11) does not.
    if (c < 0x20) return c == '\t' || c == '\n' || c == '\r';
    return c < 0xD800 || (c > 0xDFFF && c < 0xFFFE) || (c >= 0x10000 && c <= 0x10FFFF);
}

void appendEscaped(std::string& out, std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        // nextChar has to move `at` past the character it returns, as the loop has no step of its
        // own.
        const char32_t c = rtl::nextChar(text, at);
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            // Line breaks and tabs would be read back as blanks if they stood as they are.
            case '\t': out += "&#9;"; break;
            case '\n': out += "&#10;"; break;
            case '\r': out += "&#13;"; break;
            default: rtl::appendUtf8(out, xmlChar(c) ? c : char32_t{0xFFFD});
        }
    }
}

std::string base64(std::string_view bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Four digits for every group of three bytes, a started one included: 10 bytes give (10 + 2) /
    // 3 * 4 = 16.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Three bytes make 24 bits, cut into four digits of 6. The casts to unsigned char keep
        // bytes from 0x80 up from being sign-extended over the other bits. With a last group of
        // two bytes, "Ma" gives the digits 19, 22 and 4 and one pad: "TWE=".
        unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 2]);
        out += kDigits[(n >> 18) & 63];
        out += kDigits[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kDigits[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kDigits[n & 63] : '=';
    }
    return out;
}

struct Column {
    // Borrowed from the dataset, which must outlive the column.
    const TField* field;
    std::string fieldType;
    std::string subtype;
};

Column columnOf(const TField& field) {
    switch (field.dataType()) {
        case FieldType::String:
        case FieldType::FixedChar: return {&field, "string", ""};
        case FieldType::Smallint: return {&field, "i2", ""};
        case FieldType::Integer: return {&field, "i4", ""};
        case FieldType::Word: return {&field, "ui2", ""};
        case FieldType::Largeint: return {&field, "i8", ""};
        case FieldType::Boolean: return {&field, "boolean", ""};
        case FieldType::Currency: return {&field, "r8", "Money"};
        case FieldType::Date: return {&field, "date", ""};
        case FieldType::DateTime: return {&field, "dateTime", ""};
        case FieldType::Memo: return {&field, "bin.hex", "Text"};
        case FieldType::Blob: return {&field, "bin.hex", "Binary"};
        default: {
            // The cast gives null for a field of another class, which then gets plain "r8"; only a
            // float field marked as currency becomes "Money".
            auto* number = dynamic_cast<const TFloatField*>(&field);
            return {&field, "r8", number && number->currency() ? "Money" : ""};
        }
    }
}

std::string valueText(const Column& column, const rtl::Variant& value) {
    // Passed to every call that formats with separators, so that none falls back on the user's
    // settings.
    const auto& fs = packetSettings();
    switch (column.field->dataType()) {
        case FieldType::String:
        case FieldType::FixedChar: return value.toString();
        case FieldType::Smallint:
        case FieldType::Integer:
        case FieldType::Word:
        case FieldType::Largeint: return rtl::intToStr(value.toInt64());
        case FieldType::Boolean: return value.toBool() ? "TRUE" : "FALSE";
        case FieldType::Date: return rtl::formatDateTime("yyyymmdd", value.toDouble(), fs);
        case FieldType::DateTime:
            // The quoted T and colons are literal text, and the milliseconds follow the seconds
            // with nothing between: 14:07:09 and 250 ms ends in "T14:07:09250".
            return rtl::formatDateTime("yyyymmdd\"T\"hh\":\"nn\":\"sszzz", value.toDouble(), fs);
        case FieldType::Memo: return value.toString();
        case FieldType::Blob: return base64(value.toString());
        // Currency fields end up here as well as floats, so both are written with '.' as the
        // decimal separator and as many decimals as floatToStr gives.
        default: return rtl::floatToStr(value.toDouble(), fs);
    }
}

}  // namespace

std::string xmlDataPacket(const TDataSet& dataSet, bool declareUtf8) {
    dataSet.checkActive();
    std::vector<Column> columns;
    // This one list drives both the definitions and the rows, so a field left out here is missing
    // from both and the order is the same.
    for (const TField* field : dataSet.fields())
        if (!field->isComputed()) columns.push_back(columnOf(*field));

    std::string out = declareUtf8 ? "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                                  : "<?xml version=\"1.0\" standalone=\"yes\"?>";
    out += "  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>";
    for (const Column& column : columns) {
        out += "<FIELD attrname=\"";
        appendEscaped(out, column.field->fieldName());
        out += "\" fieldtype=\"" + column.fieldType + "\"";
        if (column.field->required()) out += " required=\"true\"";
        if (column.fieldType == "string") out += " WIDTH=\"" + std::to_string(column.field->size()) + "\"";
        if (!column.subtype.empty()) out += " SUBTYPE=\"" + column.subtype + "\"";
        out += "/>";
    }
    out += "</FIELDS><PARAMS/></METADATA><ROWDATA>";
    // An empty dataset still gives a whole packet, with its field definitions and a ROWDATA that
    // has no ROW.
    int records = dataSet.isEmpty() ? 0 : dataSet.recordCount();
    for (int r = 0; r < records; ++r) {
        out += "<ROW";
        for (const Column& column : columns) {
            const rtl::Variant& value = dataSet.recordValue(r, *column.field);
            // Skipped before valueText is called, so its conversions do not have to deal with
            // nulls.
            if (value.isEmptyOrNull()) continue;
            out += " ";
            appendEscaped(out, column.field->fieldName());
            out += "=\"";
            appendEscaped(out, valueText(column, value));
            out += "\"";
        }
        out += "/>";
    }
    out += "</ROWDATA></DATAPACKET>";
    return out;
}

}  // namespace data
