#pragma once
// The suite's client dataset: a client dataset whose query text is also kept as SQL lines.
// The command text and the lines are one text: setting the command text replaces the lines
// (split at CR LF, LF or CR; a final line break makes no extra empty line), adding a line
// appends to them, and the command text reads back as the lines each ended by CR LF, so a
// clause appended to the command text without a separator starts a line of its own.

#include <string>
#include <string_view>
#include <vector>

#include "data/ClientDataSet.h"

namespace data {

// Lines of text, as the platform's string lists hold them.
class SqlLines {
public:
    int count() const { return static_cast<int>(lines_.size()); }
    bool empty() const { return lines_.empty(); }
    // Out of range: rtl::EListError "List index out of bounds (<i>)".
    const std::string& operator[](int index) const;
    void set(int index, std::string line);
    void add(std::string line) { lines_.push_back(std::move(line)); }
    void insert(int index, std::string line);
    void remove(int index);
    void clear() { lines_.clear(); }
    const std::vector<std::string>& lines() const { return lines_; }
    void setLines(std::vector<std::string> lines) { lines_ = std::move(lines); }

    // Every line followed by CR LF; the empty text without lines.
    std::string text() const;
    void setText(std::string_view text);

private:
    std::vector<std::string> lines_;
};

class SClientDataSet : public TClientDataSet {
public:
    NM_COMPONENT_CLASS(SClientDataSet)

    SqlLines& sql() { return sql_; }
    const SqlLines& sql() const { return sql_; }
    std::string commandText() const override { return sql_.text(); }
    void setCommandText(std::string text) override { sql_.setText(text); }

    // The suite's own settings; the module leaves them as the definitions give them.
    int company() const { return company_; }
    void setCompany(int company) { company_ = company; }
    bool sAuditFields() const { return sAuditFields_; }
    void setSAuditFields(bool auditFields) { sAuditFields_ = auditFields; }

    bool readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) override;

private:
    SqlLines sql_;
    int company_ = 0;
    bool sAuditFields_ = false;
};

}  // namespace data
