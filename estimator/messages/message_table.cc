/*
 * Builds the two-language message table once, before main, and answers lookups from it: translate
 * finds the language's inner map first and then the key, falling back to the empty text or to the
 * key itself.
 */
#include "messages/message_table.h"

namespace {

// Both maps hold the same 20 keys; issue5 and issue6 carry a %d for stringFormat to fill, and the
// " " key gives the empty text in zh_CN but a blank in en_US, so pieces joined with it run
// together only in Chinese.
MessageTable initMessageTable() {
  std::map<std::string, std::string> zhCN = {
      {" ", ""},
      {",", "，"},
      {">", "大于"},
      {">=", "大于等于"},
      {"cur", "当前"},
      {"cur-require", "当前需求"},
      {"not-belong", "不属于"},
      {"max", "最大"},
      {"std", "标准"},
      {"warn", "警告"},
      {"err", "错误"},
      {"invalid", "无效"},
      {"watermark", "水位"},
      {"issue0", "超过"},
      {"issue1", "过多通路连接到"},
      {"issue2", "带宽不够"},
      {"issue3", "宽度太大"},
      {"issue4", "高度太大"},
      {"issue5", "不支持%d路YUV online同时接入"},
      {"issue6", "最大支持是%d"},
  };
  std::map<std::string, std::string> enUS = {
      {" ", " "},
      {",", ","},
      {">", ">"},
      {">=", ">="},
      {"cur", "cur:"},
      {"cur-require", "cur:"},
      {"not-belong", "not belong"},
      {"max", "max:"},
      {"std", "std"},
      {"warn", "warn"},
      {"err", "err"},
      {"invalid", "invalid"},
      {"watermark", "watermark"},
      {"issue0", "beyond"},
      {"issue1", "too many channel connect to this"},
      {"issue2", "bandwidth not enough"},
      {"issue3", "width too large"},
      {"issue4", "height too large"},
      {"issue5", "not support %d yuv online connected at same time"},
      {"issue6", "support max is %d"},
  };
  return {{"zh_CN", zhCN}, {"en_US", enUS}};
}

}  // namespace

const MessageTable messageTable = initMessageTable();

std::string translate(const std::string& key, const std::string& language) {
  auto languageEntry = messageTable.find(language);
  // An unknown language yields the empty text for every key, e.g. "cur" in fr_FR gives "".
  if (languageEntry == messageTable.end()) return "";
  auto text = languageEntry->second.find(key);
  // A key the language lacks comes back unchanged, e.g. "mdIds" in zh_CN gives "mdIds"; find is
  // used so the lookup never inserts.
  if (text == languageEntry->second.end()) return key;
  return text->second;
}

std::string tr(const std::string& key, const std::string& language) {
  return translate(key, language);
}
