#pragma once
// The platform's exception classes. Every failure the module reports is one of these; the
// application-wide error handler tells them apart by class, so the hierarchy matters.

#include <exception>
#include <string>

namespace rtl {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& message() const noexcept { return message_; }
    void setMessage(std::string message) { message_ = std::move(message); }

private:
    std::string message_;
};

#define RTL_EXCEPTION(Name, Base)            \
    class Name : public Base {               \
    public:                                  \
        using Base::Base;                    \
    }

// A text that is not a number or a date, a variant that cannot take the asked type.
RTL_EXCEPTION(EConvertError, Exception);
RTL_EXCEPTION(EVariantTypeCastError, EConvertError);
// Datasets, fields, parameters and providers.
RTL_EXCEPTION(EDatabaseError, Exception);
// Memory; out of resources is a kind of out of memory.
RTL_EXCEPTION(EOutOfMemory, Exception);
RTL_EXCEPTION(EOutOfResources, EOutOfMemory);
// Index and range errors.
RTL_EXCEPTION(ERangeError, Exception);
RTL_EXCEPTION(EListError, ERangeError);
RTL_EXCEPTION(EVariantBadIndexError, ERangeError);
// Late-bound automation calls.
RTL_EXCEPTION(EOleError, Exception);
RTL_EXCEPTION(EOleException, EOleError);
// Files and streams; EReadError also covers a form definition that cannot be read.
RTL_EXCEPTION(EInOutError, Exception);
RTL_EXCEPTION(EStreamError, Exception);
RTL_EXCEPTION(EFCreateError, EStreamError);
RTL_EXCEPTION(EFOpenError, EStreamError);
RTL_EXCEPTION(EReadError, EStreamError);
RTL_EXCEPTION(EResNotFound, Exception);
// A silent exception: it unwinds without being reported.
RTL_EXCEPTION(EAbort, Exception);

#undef RTL_EXCEPTION

}  // namespace rtl
