/*
 * Converts command text between raw bytes, compact hex digits and blank-separated hex pairs, and
 * trims a HEX box's edit to a digit limit. The helpers in the anonymous namespace do the shared
 * work. ToUpperAnsi upper-cases one byte, WithoutBlanks strips spaces, and HexDigitValue maps a
 * character to 0–15 through its position in kHexDigits, so lower-case digits are read too.
 * HexToAscii reverses AsciiToHex pair by pair, except that with bShowNul byte 00 becomes a bar;
 * any non-hex digit makes it return no value.
 */
#include "project/hex_text.h"

#include <algorithm>
#include <string_view>

namespace {

// A character's position in this string is its digit value, and indexing it by a nibble gives the
// digit; AsciiToHex and HexDigitValue both rely on this order.
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// Upper case in the Windows-1252 code page, as the text boxes' own upper-casing does.
char ToUpperAnsi(char c) {
  // Using the unsigned code keeps bytes 0x80 and above positive, so the range tests below hold
  // where char is signed.
  const auto code = static_cast<unsigned char>(c);
  if (code >= 'a' && code <= 'z') {
    return static_cast<char>(code - 32);
  }
  // The lower-case block maps onto the block 32 below it, skipping 0xF7.
  if (code >= 0xE0 && code <= 0xFE && code != 0xF7) {
    return static_cast<char>(code - 32);
  }
  switch (code) {
    case 0x9A:  // s caron
    case 0x9C:  // oe
    case 0x9E:  // z caron
      return static_cast<char>(code - 16);
    case 0xFF:  // y diaeresis
      return static_cast<char>(0x9F);
    default:
      return c;
  }
}

std::string WithoutBlanks(const std::string& text) {
  std::string result = text;
  // Erase-remove drops every blank in one pass and keeps the order of the rest.
  result.erase(std::remove(result.begin(), result.end(), ' '), result.end());
  return result;
}

int HexDigitValue(char c) {
  // Upper-casing first lets 'a'–'f' match; anything else, a blank included, gives -1.
  const auto pos = kHexDigits.find(ToUpperAnsi(c));
  return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}

}  // namespace

std::string AsciiToHex(const std::string& sText, bool bCompact) {
  std::string result;
  // At most three characters per byte (two digits and a blank), so the string never reallocates.
  result.reserve(sText.size() * 3);
  for (const char c : sText) {
    const auto code = static_cast<unsigned char>(c);
    // The high nibble gives the first digit: byte 0x0D gives "0D", or "0D " when not compact, so
    // that form always ends in a blank.
    result += kHexDigits[code >> 4];
    result += kHexDigits[code & 0x0F];
    if (!bCompact) {
      result += ' ';
    }
  }
  return result;
}

std::string FilterHexDigits(const std::string& sText, bool bCompact) {
  std::string result;
  for (const char c : sText) {
    const char upper = ToUpperAnsi(c);
    // Any other character is dropped, including letters above F once upper-cased: "4g1 a" gives
    // "41 A", or "41A" when compact.
    if (kHexDigits.find(upper) != std::string_view::npos || (!bCompact && upper == ' ')) {
      result += upper;
    }
  }
  return result;
}

std::optional<std::string> HexToAscii(const std::string& sHex, bool bShowNul) {
  // Blanks are ignored wherever they stand, so "4 1" reads like "41".
  const std::string digits = WithoutBlanks(sHex);
  std::string result;
  if (digits.size() < 2) {
    return result;
  }
  for (std::size_t pos = 0; pos < digits.size(); pos += 2) {
    int value = 0;
    // substr stops at the end, so an odd last digit is read alone: "41A" gives byte 0x41, then
    // 0x0A.
    for (const char c : std::string_view(digits).substr(pos, 2)) {
      const int digit = HexDigitValue(c);
      if (digit < 0) {
        // One bad digit anywhere discards the bytes already converted.
        return std::nullopt;
      }
      value = value * 16 + digit;
    }
    // With bShowNul, "0041" gives "|A".
    result += (bShowNul && value == 0) ? '|' : static_cast<char>(value);
  }
  return result;
}

std::string FormatHex(const std::string& sHex, bool bCompact) {
  std::string text = WithoutBlanks(sHex);
  std::transform(text.begin(), text.end(), text.begin(), ToUpperAnsi);
  // Compact input, or fewer than two characters, comes back stripped and upper-cased with no
  // pairing.
  if (bCompact || text.size() < 2) {
    return text;
  }
  std::string result;
  // Pairs are cut from the start, so an odd count leaves the last digit alone: "41a" gives "41 A".
  for (std::size_t pos = 0; pos < text.size(); pos += 2) {
    if (pos > 0) {
      result += ' ';
    }
    result += text.substr(pos, 2);
  }
  return result;
}

std::string RemoveControlChars(const std::string& sText) {
  std::string result;
  // Every byte below 32 goes, tab, CR and LF included; bytes 0x80 and above stay because the
  // unsigned value is compared.
  std::copy_if(sText.begin(), sText.end(), std::back_inserter(result),
               [](char c) { return static_cast<unsigned char>(c) >= 32; });
  return result;
}

std::string WithoutExcessDigits(std::string text, int& caret, std::size_t digitsBefore) {
  // Every non-blank counts as a digit, since the text is already filtered to hex digits and
  // blanks.
  const auto isDigit = [](char c) { return c != ' '; };
  // A box that already held more digits than the limit may keep that many, so an edit never cuts
  // down a longer command shown from a record.
  const std::size_t most = std::max(kMaxCommandDigits, digitsBefore);
  auto count = static_cast<std::size_t>(std::count_if(text.begin(), text.end(), isDigit));
  // The caret is clamped before it is used as an index.
  caret = std::clamp(caret, 0, static_cast<int>(text.size()));
  // Digits left of the caret go first, walking back over blanks, and the caret moves back once per
  // removed digit.
  for (int at = caret - 1; count > most && at >= 0; --at) {
    if (isDigit(text[static_cast<std::size_t>(at)])) {
      text.erase(static_cast<std::size_t>(at), 1);
      --caret;
      --count;
    }
  }
  // If too few digits stood before the caret, the rest are taken from the end of the text, one
  // last non-blank character at a time.
  for (; count > most; --count) {
    text.erase(text.find_last_not_of(' '), 1);
  }
  return text;
}
