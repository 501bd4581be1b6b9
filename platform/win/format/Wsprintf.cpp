#include "platform/win/format/Wsprintf.h"

#include <cstring>
#include <vector>

namespace win {

namespace {

struct Spec {
  bool left = false, alternate = false, zero = false;
  int width = 0;
  int precision = -1;
};

void Pad(std::string& out, size_t n, char c) { out.append(n, c); }

void EmitField(std::string& out, const Spec& spec, std::string_view prefix, std::string_view body,
               bool numeric) {
  size_t len = prefix.size() + body.size();
  size_t width = spec.width > 0 ? size_t(spec.width) : 0;
  size_t fill = width > len ? width - len : 0;
  if (spec.left) {
    out += prefix;
    out += body;
    Pad(out, fill, ' ');
  } else if (spec.zero && numeric) {
    out += prefix;
    Pad(out, fill, '0');
    out += body;
  } else {
    Pad(out, fill, ' ');
    out += prefix;
    out += body;
  }
}

// Drives the conversion with arguments drawn from a source: either a va_list or a typed span.
template <typename Source>
std::string Format(std::string_view format, Source& source) {
  std::string out;
  size_t i = 0;
  while (i < format.size()) {
    char c = format[i++];
    if (c != '%') {
      out += c;
      continue;
    }
    if (i >= format.size()) break;
    if (format[i] == '%') {
      out += format[i++];
      continue;
    }
    Spec spec;
    for (; i < format.size(); ++i) {
      if (format[i] == '-')
        spec.left = true;
      else if (format[i] == '#')
        spec.alternate = true;
      else if (format[i] == '0')
        spec.zero = true;
      else
        break;
    }
    while (i < format.size() && format[i] >= '0' && format[i] <= '9')
      spec.width = spec.width * 10 + (format[i++] - '0');
    if (i < format.size() && format[i] == '.') {
      ++i;
      spec.precision = 0;
      while (i < format.size() && format[i] >= '0' && format[i] <= '9')
        spec.precision = spec.precision * 10 + (format[i++] - '0');
    }
    while (i < format.size() && (format[i] == 'l' || format[i] == 'h' || format[i] == 'w')) ++i;
    if (i >= format.size()) break;
    char type = format[i++];
    switch (type) {
      case 'c':
      case 'C': {
        char ch = char(source.Number());
        EmitField(out, spec, {}, std::string_view(&ch, 1), false);
        break;
      }
      case 's':
      case 'S': {
        const char* text = source.Text();
        std::string_view body = text ? std::string_view(text) : std::string_view("(null)");
        if (spec.precision >= 0 && body.size() > size_t(spec.precision))
          body = body.substr(0, size_t(spec.precision));
        EmitField(out, spec, {}, body, false);
        break;
      }
      case 'd':
      case 'i':
      case 'u':
      case 'x':
      case 'X':
      case 'p': {
        std::int64_t value = source.Number();
        bool negative = false;
        std::uint64_t magnitude;
        if (type == 'd' || type == 'i') {
          negative = value < 0;
          magnitude = negative ? 0 - std::uint64_t(value) : std::uint64_t(value);
        } else {
          // Negative numbers print as their 32-bit two's complement, as on Windows.
          magnitude = value < 0 ? std::uint64_t(std::uint32_t(value)) : std::uint64_t(value);
        }
        unsigned base = (type == 'd' || type == 'i' || type == 'u') ? 10 : 16;
        const char* digits = (type == 'X' || type == 'p') ? "0123456789ABCDEF" : "0123456789abcdef";
        std::string body;
        do {
          body.insert(body.begin(), digits[magnitude % base]);
          magnitude /= base;
        } while (magnitude);
        if (type == 'p') {
          while (body.size() < 8) body.insert(body.begin(), '0');
        }
        if (spec.precision >= 0 && body.size() < size_t(spec.precision))
          body.insert(0, size_t(spec.precision) - body.size(), '0');
        std::string_view prefix = negative ? "-" : "";
        if (spec.alternate && (type == 'x' || type == 'X') && value != 0)
          prefix = type == 'x' ? "0x" : "0X";
        EmitField(out, spec, prefix, body, true);
        break;
      }
      default:
        out += type;  // an unknown conversion prints its letter
        break;
    }
  }
  return out;
}

struct VaSource {
  va_list* args;
  std::int64_t Number() { return va_arg(*args, int); }
  const char* Text() { return va_arg(*args, const char*); }
};

struct SpanSource {
  std::span<const FormatArg> args;
  size_t next = 0;
  std::int64_t Number() { return next < args.size() ? args[next++].Number() : 0; }
  const char* Text() { return next < args.size() ? args[next++].Text() : nullptr; }
};

int CopyOut(const std::string& text, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  size_t n = text.size() < size_t(size) ? text.size() : size_t(size) - 1;
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return int(n);
}

}  // namespace

std::string FormatWindows(std::string_view format, std::span<const FormatArg> args) {
  SpanSource source{args};
  return Format(format, source);
}

int wvnsprintf(LPSTR buffer, int size, LPCSTR format, va_list args) {
  if (!format) return CopyOut("", buffer, size);
  va_list copy;
  va_copy(copy, args);
  VaSource source{&copy};
  std::string text = Format(format, source);
  va_end(copy);
  return CopyOut(text, buffer, size);
}

int wnsprintf(LPSTR buffer, int size, LPCSTR format, ...) {
  va_list args;
  va_start(args, format);
  int n = wvnsprintf(buffer, size, format, args);
  va_end(args);
  return n;
}

int wvsprintf(LPSTR buffer, LPCSTR format, va_list args) {
  return wvnsprintf(buffer, kWsprintfLimit, format, args);
}

int wsprintf(LPSTR buffer, LPCSTR format, ...) {
  va_list args;
  va_start(args, format);
  int n = wvsprintf(buffer, format, args);
  va_end(args);
  return n;
}

}  // namespace win
