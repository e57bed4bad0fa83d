#pragma once
// Fields: the typed columns of a dataset. A persistent field is a component that a definition
// declares inside its dataset's object (owned, like every component, by the root); a dataset
// without persistent fields makes its own from the data packet and owns them.
//
// A data field shows the value of its dataset's current record; a calculated field holds what
// the dataset's OnCalcFields handler gave it for that record. Values convert as the platform's
// fields do: a null reads as 0, false or the empty text; a text reads as a number only when it
// is one (rtl::EConvertError otherwise); an access that the type does not offer raises
// rtl::EDatabaseError "Cannot access field 'X' as type Float". Reading a field of a closed
// dataset raises rtl::EDatabaseError "<dataset>: Cannot perform this operation on a closed
// dataset".

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "data/FieldType.h"
#include "rtl/DateTime.h"
#include "rtl/Variant.h"
#include "ui/Component.h"

namespace data {

class TDataSet;

enum class FieldKind { Data, Calculated, Lookup, InternalCalc };
std::string_view fieldKindName(FieldKind kind);  // "fkData", "fkCalculated", ...

enum class Alignment { LeftJustify, RightJustify, Center };

class TField : public ui::Component {
public:
    NM_COMPONENT_CLASS(TField)
    using GetTextEvent = std::function<void(TField& Sender, std::string& Text, bool DisplayText)>;
    using FieldNotifyEvent = std::function<void(TField& Sender)>;

    ~TField() override;

    virtual FieldType dataType() const = 0;

    // The dataset that lists this field, or null: a field of no dataset keeps a value of its
    // own. Setting it appends the field to the dataset's fields; either dataset being open
    // raises "<dataset>: Cannot perform this operation on an open dataset".
    TDataSet* dataSet() const { return dataSet_; }
    void setDataSet(TDataSet* dataSet);

    const std::string& fieldName() const { return fieldName_; }
    void setFieldName(std::string name) { fieldName_ = std::move(name); }
    // DisplayLabel, or the field name when none was given.
    const std::string& displayLabel() const { return displayLabel_.empty() ? fieldName_ : displayLabel_; }
    void setDisplayLabel(std::string label) { displayLabel_ = std::move(label); }
    const std::string& displayName() const { return displayLabel(); }
    // Characters a grid gives the field; by default the size of a string, a width per type
    // otherwise.
    int displayWidth() const { return displayWidth_ >= 0 ? displayWidth_ : defaultDisplayWidth(); }
    void setDisplayWidth(int width) { displayWidth_ = width; }
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    bool required() const { return required_; }
    void setRequired(bool required) { required_ = required; }
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    // Characters of a string field (0 for the other types).
    int size() const { return size_; }
    virtual void setSize(int size);
    FieldKind fieldKind() const { return kind_; }
    void setFieldKind(FieldKind kind);
    // Calculated, lookup and internal calculated fields: their values come from OnCalcFields,
    // never from the data packet.
    bool isComputed() const { return kind_ != FieldKind::Data; }
    // Position in the dataset's fields; -1 without a dataset. Setting it moves the field.
    int index() const;
    void setIndex(int index);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment) { alignment_ = alignment; }
    const std::string& origin() const { return origin_; }
    void setOrigin(std::string origin) { origin_ = std::move(origin); }

    // Gives the text of Text (DisplayText false) and DisplayText (true); it receives an empty
    // Text and decides what to show.
    GetTextEvent onGetText;
    // After a value is set outside the computation of calculated fields.
    FieldNotifyEvent onChange;

    bool isNull() const;
    void clear();
    // Null, or a variant of the field's type: text, Smallint, Integer, Word, Int64, Double,
    // Currency, Date or Boolean.
    rtl::Variant asVariant() const;
    rtl::Variant value() const { return asVariant(); }
    void setAsVariant(const rtl::Variant& value);
    void setValue(const rtl::Variant& value) { setAsVariant(value); }

    virtual std::string asString() const;
    virtual std::int32_t asInteger() const;
    virtual std::int64_t asLargeInt() const;
    virtual double asFloat() const;
    virtual rtl::DateTime asDateTime() const;
    virtual bool asBoolean() const;
    // Setting a data field of a dataset raises "<dataset>: Dataset not in edit or insert
    // mode": only calculated fields are set, inside OnCalcFields.
    virtual void setAsString(std::string_view text);
    virtual void setAsInteger(std::int32_t value);
    virtual void setAsLargeInt(std::int64_t value);
    virtual void setAsFloat(double value);
    virtual void setAsDateTime(rtl::DateTime value);
    virtual void setAsBoolean(bool value);

    // The plain text of the value (a float as rtl::floatToStr, a date as rtl::dateTimeToStr,
    // null as the empty text), or what OnGetText gives with DisplayText false.
    std::string text() const;
    // The value through the field's display format, or what OnGetText gives with DisplayText
    // true.
    std::string displayText() const;

    // Any variant as a value of this field's type (Null and Empty give Null); texts longer
    // than Size are cut to Size characters. Raises the conversion's exception.
    virtual rtl::Variant convert(const rtl::Variant& value) const = 0;

    bool readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) override;
    // A definition declares a field inside its dataset's object.
    void readParent(ui::Component& enclosing) override;

protected:
    TField(Alignment alignment = Alignment::LeftJustify) : alignment_(alignment) {}
    virtual int defaultDisplayWidth() const = 0;
    // The value as text, without OnGetText. `value` is the stored value, Null included.
    virtual std::string formatText(const rtl::Variant& value, bool displayText) const = 0;
    // The stored value; raises on a closed dataset.
    const rtl::Variant& current() const;
    // Stores a value already of the field's type, where the dataset's state allows it.
    void store(rtl::Variant value);
    [[noreturn]] void accessError(std::string_view typeName) const;

private:
    friend class TDataSet;

    TDataSet* dataSet_ = nullptr;
    rtl::Variant value_ = rtl::Variant::null();  // a computed field's value, or a free field's
    int slot_ = -1;  // the record slot of a data field while its dataset is open
    std::string fieldName_;
    std::string displayLabel_;
    std::string origin_;
    int displayWidth_ = -1;
    int size_ = 0;
    FieldKind kind_ = FieldKind::Data;
    Alignment alignment_;
    bool visible_ = true;
    bool required_ = false;
    bool readOnly_ = false;
};

// Text: ftString, or ftFixedChar for a fixed-width column.
class TStringField : public TField {
public:
    NM_COMPONENT_CLASS(TStringField)
    TStringField() { setSize(20); }
    FieldType dataType() const override { return fixedChar_ ? FieldType::FixedChar : FieldType::String; }
    bool fixedChar() const { return fixedChar_; }
    void setFixedChar(bool fixedChar) { fixedChar_ = fixedChar; }
    void setSize(int size) override;

    std::int32_t asInteger() const override;
    std::int64_t asLargeInt() const override;
    double asFloat() const override;
    rtl::DateTime asDateTime() const override;
    bool asBoolean() const override;  // a first letter T or Y in either case
    void setAsString(std::string_view text) override;
    void setAsInteger(std::int32_t value) override;
    void setAsLargeInt(std::int64_t value) override;
    void setAsFloat(double value) override;
    void setAsDateTime(rtl::DateTime value) override;
    void setAsBoolean(bool value) override;  // "T" or "F"
    rtl::Variant convert(const rtl::Variant& value) const override;
    bool readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) override;

protected:
    int defaultDisplayWidth() const override { return size(); }
    std::string formatText(const rtl::Variant& value, bool displayText) const override;

private:
    bool fixedChar_ = false;
};

// Numbers: DisplayFormat and EditFormat are number patterns of rtl::formatFloat.
class TNumericField : public TField {
public:
    const std::string& displayFormat() const { return displayFormat_; }
    void setDisplayFormat(std::string format) { displayFormat_ = std::move(format); }
    // Used by Text when set; Text is the plain number otherwise.
    const std::string& editFormat() const { return editFormat_; }
    void setEditFormat(std::string format) { editFormat_ = std::move(format); }
    bool readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) override;

protected:
    TNumericField() : TField(Alignment::RightJustify) {}
    // The pattern that applies to a text, empty when none does.
    const std::string& patternFor(bool displayText) const { return displayText ? displayFormat_ : editFormat_; }

private:
    std::string displayFormat_;
    std::string editFormat_;
};

// 32-bit integers; TSmallintField and TWordField narrow the range. A value outside it raises
// rtl::EDatabaseError "70000 is not a valid value for field 'X'. The allowed range is -32768
// to 32767".
class TIntegerField : public TNumericField {
public:
    NM_COMPONENT_CLASS(TIntegerField)
    TIntegerField() : TIntegerField(INT32_MIN, INT32_MAX) {}
    FieldType dataType() const override { return FieldType::Integer; }
    std::int32_t asInteger() const override;
    std::int64_t asLargeInt() const override;
    double asFloat() const override;
    bool asBoolean() const override;
    void setAsString(std::string_view text) override;  // empty text: null
    void setAsInteger(std::int32_t value) override;
    void setAsLargeInt(std::int64_t value) override;
    void setAsFloat(double value) override;  // rounded half to even
    void setAsBoolean(bool value) override;
    rtl::Variant convert(const rtl::Variant& value) const override;
    bool readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) override;

protected:
    TIntegerField(std::int64_t lowest, std::int64_t highest) : lowest_(lowest), highest_(highest) {}
    int defaultDisplayWidth() const override { return 11; }
    std::string formatText(const rtl::Variant& value, bool displayText) const override;
    // The value as the variant type of the field (Integer, Smallint, Word).
    virtual rtl::Variant make(std::int64_t value) const { return rtl::Variant(static_cast<std::int32_t>(value)); }
    std::int64_t checkedRange(std::int64_t value) const;

private:
    std::int64_t lowest_;
    std::int64_t highest_;
    std::int64_t minValue_ = 0;  // MinValue and MaxValue narrow the range when either is set
    std::int64_t maxValue_ = 0;
};

class TSmallintField : public TIntegerField {
public:
    NM_COMPONENT_CLASS(TSmallintField)
    TSmallintField() : TIntegerField(INT16_MIN, INT16_MAX) {}
    FieldType dataType() const override { return FieldType::Smallint; }

protected:
    int defaultDisplayWidth() const override { return 6; }
    rtl::Variant make(std::int64_t value) const override {
        return rtl::Variant::smallint(static_cast<std::int16_t>(value));
    }
};

class TWordField : public TIntegerField {
public:
    NM_COMPONENT_CLASS(TWordField)
    TWordField() : TIntegerField(0, UINT16_MAX) {}
    FieldType dataType() const override { return FieldType::Word; }

protected:
    int defaultDisplayWidth() const override { return 5; }
    rtl::Variant make(std::int64_t value) const override {
        return rtl::Variant::integer(rtl::VarType::Word, value);
    }
};

class TLargeintField : public TNumericField {
public:
    NM_COMPONENT_CLASS(TLargeintField)
    FieldType dataType() const override { return FieldType::Largeint; }
    std::int32_t asInteger() const override;  // the low 32 bits
    std::int64_t asLargeInt() const override;
    double asFloat() const override;
    void setAsString(std::string_view text) override;
    void setAsInteger(std::int32_t value) override;
    void setAsLargeInt(std::int64_t value) override;
    void setAsFloat(double value) override;
    rtl::Variant convert(const rtl::Variant& value) const override;

protected:
    int defaultDisplayWidth() const override { return 15; }
    std::string formatText(const rtl::Variant& value, bool displayText) const override;
};

// Doubles. Without a display format the display text is the plain number with Precision
// significant digits, or the money form of rtl::format "%m" when Currency is set.
class TFloatField : public TNumericField {
public:
    NM_COMPONENT_CLASS(TFloatField)
    FieldType dataType() const override { return FieldType::Float; }
    int precision() const { return precision_; }
    void setPrecision(int precision);
    bool currency() const { return currency_; }
    void setCurrency(bool currency) { currency_ = currency; }

    std::int32_t asInteger() const override;  // rounded half to even
    std::int64_t asLargeInt() const override;
    double asFloat() const override;
    void setAsString(std::string_view text) override;  // empty text: null
    void setAsInteger(std::int32_t value) override;
    void setAsLargeInt(std::int64_t value) override;
    void setAsFloat(double value) override;
    rtl::Variant convert(const rtl::Variant& value) const override;
    bool readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) override;

protected:
    int defaultDisplayWidth() const override { return 10; }
    std::string formatText(const rtl::Variant& value, bool displayText) const override;
    virtual rtl::Variant make(double value) const { return rtl::Variant(value); }

private:
    int precision_ = 15;
    bool currency_ = false;
};

// Money: a float field with Currency set, kept as the platform's Currency (four decimals).
class TCurrencyField : public TFloatField {
public:
    NM_COMPONENT_CLASS(TCurrencyField)
    TCurrencyField() { setCurrency(true); }
    FieldType dataType() const override { return FieldType::Currency; }

protected:
    rtl::Variant make(double value) const override { return rtl::Variant::currency(value); }
};

// Date-times (day counts since 30 December 1899). DisplayFormat is a pattern of
// rtl::formatDateTime; without one, the text is rtl::dateTimeToStr.
class TDateTimeField : public TField {
public:
    NM_COMPONENT_CLASS(TDateTimeField)
    FieldType dataType() const override { return FieldType::DateTime; }
    const std::string& displayFormat() const { return displayFormat_; }
    void setDisplayFormat(std::string format) { displayFormat_ = std::move(format); }

    double asFloat() const override;
    rtl::DateTime asDateTime() const override;
    void setAsString(std::string_view text) override;  // empty text: null
    void setAsFloat(double value) override;
    void setAsDateTime(rtl::DateTime value) override;
    rtl::Variant convert(const rtl::Variant& value) const override;
    bool readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) override;

protected:
    int defaultDisplayWidth() const override { return 18; }
    std::string formatText(const rtl::Variant& value, bool displayText) const override;
    // The stored form of a day count.
    virtual double normalize(double dayCount) const { return dayCount; }
    virtual std::string plainText(rtl::DateTime value) const;

private:
    std::string displayFormat_;
};

// Dates without time of day; the text is rtl::dateToStr.
class TDateField : public TDateTimeField {
public:
    NM_COMPONENT_CLASS(TDateField)
    FieldType dataType() const override { return FieldType::Date; }
    std::string asString() const override;

protected:
    int defaultDisplayWidth() const override { return 10; }
    double normalize(double dayCount) const override;
    std::string plainText(rtl::DateTime value) const override;
};

// Flags. DisplayValues gives the texts of true and false, "True;False" by default.
class TBooleanField : public TField {
public:
    NM_COMPONENT_CLASS(TBooleanField)
    FieldType dataType() const override { return FieldType::Boolean; }
    std::string displayValues() const { return trueText_ + ";" + falseText_; }
    void setDisplayValues(std::string_view values);

    std::string asString() const override;
    std::int32_t asInteger() const override;
    bool asBoolean() const override;
    // Empty: null; otherwise the start of the true or the false text, in either case, or
    // rtl::EDatabaseError "'x' is not a valid boolean value for field 'X'".
    void setAsString(std::string_view text) override;
    void setAsInteger(std::int32_t value) override;
    void setAsBoolean(bool value) override;
    rtl::Variant convert(const rtl::Variant& value) const override;
    bool readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) override;

protected:
    int defaultDisplayWidth() const override { return 5; }
    std::string formatText(const rtl::Variant& value, bool displayText) const override;

private:
    std::string trueText_ = "True";
    std::string falseText_ = "False";
};

// Binary large objects, kept as byte strings. The display text is "(BLOB)", or "(blob)" when
// null; Text and AsString give the bytes.
class TBlobField : public TField {
public:
    NM_COMPONENT_CLASS(TBlobField)
    FieldType dataType() const override { return FieldType::Blob; }
    void setSize(int size) override;
    void setAsString(std::string_view bytes) override;
    rtl::Variant convert(const rtl::Variant& value) const override;
    bool readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) override;

protected:
    int defaultDisplayWidth() const override { return 10; }
    std::string formatText(const rtl::Variant& value, bool displayText) const override;
};

// Long texts; both texts show the content.
class TMemoField : public TBlobField {
public:
    NM_COMPONENT_CLASS(TMemoField)
    FieldType dataType() const override { return FieldType::Memo; }

protected:
    std::string formatText(const rtl::Variant& value, bool displayText) const override;
};

}  // namespace data
