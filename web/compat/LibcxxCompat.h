#pragma once
// The C++20 library parts the code uses that emscripten 3.1.6's libc++ (13) does not have yet,
// given to the browser build alone (a forced include, see cmake/Web.cmake). Each is defined only
// while the library itself lacks it, so a newer emscripten uses its own.
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif

#if !defined(__cpp_lib_smart_ptr_for_overwrite)
namespace std {
template <class T>
requires is_unbounded_array_v<T> unique_ptr<T> make_unique_for_overwrite(size_t n) {
    return unique_ptr<T>(new remove_extent_t<T>[n]);
}
template <class T>
requires(!is_array_v<T>) unique_ptr<T> make_unique_for_overwrite() {
    return unique_ptr<T>(new T);
}
}  // namespace std
#endif

// Floating-point from_chars and to_chars arrived in libc++ 17. This from_chars keeps the
// standard's rules for the general format: no leading space or "+", no hexadecimal prefix (only
// its "0" is read), the value untouched when nothing or an out-of-range number is read. The
// to_chars gives the shortest text that reads back as the same value, as the standard's does.
#if !defined(_LIBCPP_VERSION) || _LIBCPP_VERSION < 17000
#include <cstdio>
namespace std {
namespace tv_compat {
inline float ReadFloating(const char* text, char** end, float) {
    return strtof(text, end);
}
inline double ReadFloating(const char* text, char** end, double) {
    return strtod(text, end);
}
template <class Floating>
from_chars_result FromChars(const char* first, const char* last, Floating& value) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (digits == last || *digits == '+' || *digits == ' ' || (*digits >= '\t' && *digits <= '\r'))
        return {first, errc::invalid_argument};
    string text(first, last);
    const size_t at = static_cast<size_t>(digits - first);
    // "0x..." is a zero followed by something else in this format.
    if (text.size() > at + 1 && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X'))
        text.resize(at + 1);
    char* end = nullptr;
    errno = 0;
    const Floating read = ReadFloating(text.c_str(), &end, Floating{});
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* ptr = first + (end - text.c_str());
    if (errno == ERANGE) return {ptr, errc::result_out_of_range};
    value = read;
    return {ptr, errc{}};
}
}  // namespace tv_compat
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return tv_compat::FromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return tv_compat::FromChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    char text[40];
    int length = 0;
    // The fewest significant digits that read back exactly; 17 always do.
    for (int digits = 1; digits <= 17; ++digits) {
        length = snprintf(text, sizeof text, "%.*g", digits, value);
        if (strtod(text, nullptr) == value) break;
    }
    if (length < 0 || length > last - first) return {last, errc::value_too_large};
    memcpy(first, text, static_cast<size_t>(length));
    return {first + length, errc{}};
}
}  // namespace std
#endif
