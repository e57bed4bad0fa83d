/*
 * Builds the separators, date and time patterns, names and money forms that belong to a locale
 * name. The name is cut into language and country; Spanish gets its own names, separators and
 * currency, while other languages start from the English values, with further changes for the
 * United States. The process-wide settings take the same path with a name from the environment,
 * and later callers share that one changeable object.
 */
#include "rtl/FormatSettings.h"

#include <cstdlib>

namespace rtl {

namespace {

constexpr std::array<const char*, 12> spanishLongMonths = {
    "enero", "febrero", "marzo", "abril", "mayo", "junio", "julio",
    "agosto", "septiembre", "octubre", "noviembre", "diciembre"};
constexpr std::array<const char*, 12> spanishShortMonths = {
    "ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "sep", "oct", "nov", "dic"};
constexpr std::array<const char*, 7> spanishLongDays = {
    "domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"};
constexpr std::array<const char*, 7> spanishShortDays = {"dom", "lun", "mar", "mié", "jue", "vie", "sáb"};

// Spanish-speaking countries that write a decimal comma and group thousands with a point.
constexpr std::array<std::string_view, 10> decimalCommaCountries = {
    "ES", "AR", "BO", "CL", "CO", "CR", "EC", "PY", "UY", "VE"};

// Both arrays must have the same N, so a table of seven days cannot be assigned to the twelve
// months.
template <std::size_t N>
void assignNames(std::array<std::string, N>& target, const std::array<const char*, N>& source) {
    for (std::size_t i = 0; i < N; ++i) target[i] = source[i];
}

FormatSettings englishSettings() {
    FormatSettings fs;
    fs.longDateFormat = "dddd, d mmmm yyyy";
    fs.timeAMString = "AM";
    fs.timePMString = "PM";
    return fs;
}

FormatSettings spanishSettings(std::string_view country) {
    FormatSettings fs;
    assignNames(fs.longMonthNames, spanishLongMonths);
    assignNames(fs.shortMonthNames, spanishShortMonths);
    assignNames(fs.longDayNames, spanishLongDays);
    assignNames(fs.shortDayNames, spanishShortDays);
    // A bare "es" counts as a decimal-comma locale. A country outside the list, such as "MX",
    // keeps the default "." and ",".
    bool decimalComma = country.empty();
    for (std::string_view c : decimalCommaCountries) decimalComma = decimalComma || c == country;
    if (decimalComma) {
        fs.decimalSeparator = ",";
        fs.thousandSeparator = ".";
    }
    if (country == "PE") {
        // Peru writes the ninth month without the p.
        fs.longMonthNames[8] = "setiembre";
        fs.shortMonthNames[8] = "set";
        fs.currencyString = "S/";
        fs.currencyFormat = 2;
        fs.negCurrFormat = 9;
    } else {
        fs.currencyString = country == "ES" || country.empty() ? "€" : "$";
        fs.currencyFormat = 3;
        fs.negCurrFormat = 8;
    }
    return fs;
}

// An empty variable counts as unset, so an empty LC_ALL lets LC_TIME decide. With none set the
// result is empty, which forLocale turns into the English settings.
std::string_view firstSetVariable() {
    for (const char* name : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

}  // namespace

FormatSettings FormatSettings::forLocale(std::string_view locale) {
    // "es_PE.UTF-8@euro" and "es-PE" both name Spanish of Peru.
    const std::size_t end = locale.find_first_of(".@");
    if (end != std::string_view::npos) locale = locale.substr(0, end);
    const std::size_t split = locale.find_first_of("_-");
    std::string language(locale.substr(0, split));
    std::string country(split == std::string_view::npos ? std::string_view{} : locale.substr(split + 1));
    // Plain ASCII folding does not depend on the C locale: "ES-pe" becomes "es" and "PE", the
    // spelling the comparisons below expect.
    for (char& c : language) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    for (char& c : country) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;

    if (language == "es") return spanishSettings(country);
    // Other English locales, "en_GB" for one, keep the day-first short date and the 24-hour times
    // of the defaults.
    FormatSettings fs = englishSettings();
    if (language == "en" && country == "US") {
        fs.shortDateFormat = "m/d/yyyy";
        fs.longDateFormat = "dddd, mmmm d, yyyy";
        fs.shortTimeFormat = "h:nn AMPM";
        fs.longTimeFormat = "h:nn:ss AMPM";
        fs.negCurrFormat = 0;
    }
    return fs;
}

FormatSettings FormatSettings::fromEnvironment() { return forLocale(firstSetVariable()); }

FormatSettings& formatSettings() {
    // The static is initialised once, even when threads arrive together; later changes to the
    // environment have no effect on it.
    static FormatSettings settings = FormatSettings::fromEnvironment();
    return settings;
}

}  // namespace rtl
