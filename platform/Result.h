/*
 * Status marks failure with a flag and Result with an empty optional, so a failure with an empty
 * reason still counts as one. A failed Status converts to a Result of any type, which lets a
 * reason pass up unchanged.
 */
#pragma once
// Outcome of an I/O call (files, SQLite, codecs, network): a value or a reason. Callers must look.
#include <optional>
#include <string>
#include <utility>

namespace tv {

class [[nodiscard]] Status {
public:
    static Status Ok() { return Status(); }
    static Status Fail(std::string reason) { return Status(std::move(reason)); }
    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const std::string& error() const { return error_; }

private:
    Status() = default;
    explicit Status(std::string reason) : ok_(false), error_(std::move(reason)) {}
    bool ok_ = true;
    std::string error_;
};

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}  // NOLINT: implicit on purpose
    static Result Fail(std::string reason) { return Result(Status::Fail(std::move(reason))); }
    // Pass only a failed Status: value_ stays empty whatever it says, so Status::Ok() would become
    // a failure without a reason.
    Result(Status failed) : error_(failed.error()) {}  // NOLINT

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return error_; }
    // Check ok() first: dereferencing an empty optional is undefined behaviour, not an exception.
    T& value() & { return *value_; }
    const T& value() const& { return *value_; }
    T&& value() && { return std::move(*value_); }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    T& operator*() { return *value_; }

private:
    std::optional<T> value_;
    std::string error_;
};

}  // namespace tv
