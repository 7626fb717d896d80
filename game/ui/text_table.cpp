/*
 * Splits the input into lines, reads the first field of a line as an id and the second as its
 * text, and stores the pair in the caller's map. ReadTextTable drives the work: parseId decides
 * whether an id counts, unescape puts real line feeds into the text, and the first bad line ends
 * the read with a TextTableError.
 */
#include "game/ui/text_table.h"

#include <limits>

namespace game {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// A signed 32-bit decimal with optional surrounding white space and sign.
bool parseId(const std::string& field, int& out) {
  std::size_t b = 0, e = field.size();
  while (b < e && isSpace(field[b])) ++b;
  while (e > b && isSpace(field[e - 1])) --e;
  // A blank field is no id, so an empty line between entries is refused as well.
  if (b == e) return false;
  std::size_t i = b;
  bool negative = false;
  if (field[i] == '+' || field[i] == '-') negative = field[i++] == '-';
  if (i == e) return false;
  long long v = 0;
  for (; i < e; ++i) {
    if (field[i] < '0' || field[i] > '9') return false;
    v = v * 10 + (field[i] - '0');
    // Tested after every digit so that v cannot overflow however long the field is. 2147483648
    // passes here because -2147483648 is valid; without the minus sign the range test below
    // refuses it.
    if (v > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return false;
  }
  if (negative) v = -v;
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(v);
  return true;
}

std::string unescape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

void ReadTextTable(const std::string& csv, std::map<int, std::string>& table) {
  table.clear();
  std::size_t pos = 0;
  int lineNo = 0;
  while (pos < csv.size()) {
    std::size_t end = csv.find_first_of("\r\n", pos);
    std::string line = csv.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    // "\r\n" is stepped over as one break; a step of 1 would leave the "\n" to be read as an empty
    // line.
    if (end == std::string::npos)
      pos = csv.size();
    else
      pos = end + ((csv[end] == '\r' && end + 1 < csv.size() && csv[end + 1] == '\n') ? 2 : 1);
    ++lineNo;

    std::size_t tab = line.find('\t');
    const std::string idField = line.substr(0, tab);
    int id = 0;
    if (!parseId(idField, id)) throw TextTableError(idField + " is not integer.");
    if (tab == std::string::npos)
      throw TextTableError("line " + std::to_string(lineNo) + " (id " + std::to_string(id) + ") has no text field.");
    std::size_t tab2 = line.find('\t', tab + 1);
    // Whatever follows a second tab is dropped.
    const std::string text = line.substr(tab + 1, tab2 == std::string::npos ? std::string::npos : tab2 - tab - 1);
    if (table.count(id))
      throw TextTableError("line " + std::to_string(lineNo) + ": id " + std::to_string(id) + " is already in the table.");
    table.emplace(id, unescape(text));
  }
}

}  // namespace game
