/*
 * Writes the head of an HTTP response as text into the caller's string. AppendHead does the work
 * and draws on HTTPDate and SniffContentType for two of its fields. PlainHead has to be asked
 * first, because AppendHead adds its own Date, length and Connection lines without looking for
 * ones already present.
 */
#include "web/serialize.h"

#include <cctype>
#include <charconv>
#include <ctime>

namespace web {

// The view points into this thread's buffer, so a later call on the same thread may overwrite its
// text.
std::string_view HTTPDate() {
  thread_local std::time_t cachedAt = 0;
  thread_local char buf[40];
  std::time_t now = std::time(nullptr);
  if (now != cachedAt) {
    cachedAt = now;
    std::tm tm{};
    gmtime_r(&now, &tm);
    std::strftime(buf, sizeof buf, "%a, %d %b %Y %H:%M:%S GMT", &tm);
  }
  return buf;
}

std::string_view SniffContentType(std::string_view body) {
  std::string_view head = body.substr(0, 512);
  size_t i = head.find_first_not_of(" \t\n\f\r");
  if (i != std::string_view::npos) {
    std::string_view s = head.substr(i);
    for (std::string_view tag : {"<!DOCTYPE HTML", "<HTML", "<HEAD", "<BODY", "<P", "<DIV", "<!--"}) {
      if (s.size() >= tag.size()) {
        bool match = true;
        for (size_t k = 0; k < tag.size() && match; ++k) {
          match = std::toupper(static_cast<unsigned char>(s[k])) == tag[k];
        }
        // The character after the tag must end it: "<P>" and "<p class" match, "<PRE>" does not. A
        // comment opener needs no such end.
        if (match && (tag == "<!--" || s.size() == tag.size() || s[tag.size()] == ' ' || s[tag.size()] == '>')) {
          return "text/html; charset=utf-8";
        }
      }
    }
  }
  for (unsigned char c : head) {
    // Tab, line feed, form feed, carriage return and escape (0x1B) still count as text, as do
    // bytes from 0x80 up.
    if (c <= 0x08 || c == 0x0B || (c >= 0x0E && c <= 0x1A) || (c >= 0x1C && c <= 0x1F)) {
      return "application/octet-stream";
    }
  }
  return "text/plain; charset=utf-8";
}

bool PlainHead(const http::fields& fields) {
  for (const auto& f : fields) {
    switch (f.name()) {
      case http::field::date:
      case http::field::content_length:
      case http::field::connection:
      case http::field::transfer_encoding:
        return false;
      default:
        break;
    }
  }
  return true;
}

void AppendHead(std::string& out, const http::response<http::string_body>& res, unsigned version,
                bool keepAlive, bool bodyless) {
  // Digits are patched in place: version 11 puts '1' at index 7, and code 404 fills indexes 9 to
  // 11.
  char line[16] = "HTTP/1.1 000 ";
  line[7] = static_cast<char>('0' + version % 10);
  unsigned code = res.result_int();
  line[9] = static_cast<char>('0' + code / 100 % 10);
  line[10] = static_cast<char>('0' + code / 10 % 10);
  line[11] = static_cast<char>('0' + code % 10);
  out.append(line, 13);
  out.append(res.reason());
  out.append("\r\n");

  bool typed = false;
  for (const auto& f : res) {
    typed = typed || f.name() == http::field::content_type;
    out.append(f.name_string());
    out.append(": ");
    out.append(f.value());
    out.append("\r\n");
  }
  out.append("Date: ");
  out.append(HTTPDate());
  out.append("\r\n");
  const std::string& body = res.body();
  if (!bodyless) {
    if (!typed && !body.empty()) {
      out.append("Content-Type: ");
      out.append(SniffContentType(body));
      out.append("\r\n");
    }
    // Room for the 20 digits of the largest 64-bit size; to_chars adds no terminator, so `end`
    // bounds the append.
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, body.size()).ptr;
    out.append("Content-Length: ");
    out.append(digits, end);
    out.append("\r\n");
  }
  if (version >= 11 && !keepAlive) out.append("Connection: close\r\n");
  if (version < 11 && keepAlive) out.append("Connection: keep-alive\r\n");
  out.append("\r\n");
}

}  // namespace web
