/*
 * Holds the built-in platform database as JSON text and gives the program a blank-free copy of it,
 * made during compilation. The text maps each platform name to its modules, each with an id, a
 * version and attrs whose entries carry a value and at times a unit, desc, ids or alias.
 * forEachKeptByte decides which bytes survive; compactSize runs it once to count them and
 * compactText runs it again to copy them into an array one byte longer, whose address is published
 * as platformDatabaseText. listPlatforms parses that text and returns the top-level names in
 * written order.
 */
#include "platform/platform_database.h"

#include <array>
#include <cstddef>

#include <nlohmann/json.hpp>

#include "platform/ordered_json_parse.h"

// Platforms written as a difference name an earlier platform as "base"; only
// the attributes that differ are written.
constexpr char kPlatformDatabase[] = R"json(
{
    "miral": {
        ".sys-info": {
            "id": "6000",
            "version": "1.0.0",
            "attrs": {
                "name": {
                    "value": [
                        0,
                        1,
                        2,
                        3,
                        4,
                        5,
                        6,
                        7,
                        8,
                        9,
                        10,
                        11
                    ]
                },
                "linkInfo": {
                    "value": []
                },
                "resolution": {
                    "value": [
                        "3840x2160",
                        "1920x1280",
                        "1920x1536",
                        "1920x1080",
                        "1920x1380",
                        "1820x940"
                    ]
                },
                "fps": {
                    "value": [
                        30,
                        25,
                        20,
                        15,
                        10
                    ]
                },
                "dataType": {
                    "value": [
                        "RAW12",
                        "RAW16",
                        "RAW24",
                        "YUV422"
                    ]
                }
            }
        },
        "mipirx": {
            "id": "6001",
            "version": "v2.0.0",
            "attrs": {
                "num": {
                    "value": 3,
                    "desc": "实例数",
                    "ids": [
                        0,
                        1,
                        4
                    ]
                },
                "max-freq": {
                    "value": 4.5,
                    "unit": "G",
                    "desc": "最大工作频率"
                },
                "max-lane": {
                    "value": 4,
                    "desc": "最大支持LANE数"
                },
                "max-res": {
                    "value": "5396x5396",
                    "unit": "pixel",
                    "desc": "最大接入尺寸"
                },
                "max-channel": {
                    "alias": "max-vc",
                    "value": 4,
                    "desc": "最大VC个数"
                },
                "cphy-max-lane": {
                    "value": 3,
                    "desc": "CPHY最大支持LANE数"
                },
                "cphy-max-freq": {
                    "value": 3.5,
                    "unit": "G",
                    "desc": "CPHY最大工作频率"
                }
            }
        },
        "cim": {
            "id": "6002",
            "version": "v3.0",
            "attrs": {
                "num": {
                    "value": 3,
                    "desc": "实例数",
                    "ids": [
                        0,
                        1,
                        4
                    ]
                },
                "max-freq": {
                    "value": 600,
                    "unit": "M",
                    "desc": "最大工作频率"
                },
                "max-res": {
                    "value": "5696x3328",
                    "unit": "pixel",
                    "desc": "最大接入尺寸"
                },
                "max-channel": {
                    "value": 4,
                    "desc": "最多接入通道数量"
                }
            }
        },
        "isp": {
            "id": "6004",
            "version": "v78",
            "attrs": {
                "num": {
                    "value": 2,
                    "desc": "实例数"
                },
                "max-freq": {
                    "value": 1200,
                    "unit": "M",
                    "desc": "最大工作频率"
                },
                "max-res": {
                    "value": "4096x2160",
                    "unit": "pixel",
                    "desc": "最大接入尺寸"
                },
                "max-channel": {
                    "value": 12,
                    "desc": "最多接入通道数量"
                },
                "std-cap": {
                    "value": "4x4K@30FPS%80",
                    "desc": "标准接入能力"
                },
                "warn-cap": {
                    "value": "4x4K@30FPS%90",
                    "desc": "警告接入能力"
                },
                "err-cap": {
                    "value": "4x4K@30FPS",
                    "desc": "错误接入能力"
                },
                "extra-check": {
                    "value": 1
                }
            }
        },
        "pym": {
            "id": "6005",
            "version": "v3.0",
            "attrs": {
                "num": {
                    "value": 3,
                    "desc": "实例数",
                    "ids": [
                        0,
                        1,
                        4
                    ]
                },
                "max-freq": {
                    "value": 1200,
                    "unit": "M",
                    "desc": "最大工作频率"
                },
                "max-res": {
                    "value": "5696x3328",
                    "unit": "pixel",
                    "desc": "最大接入尺寸"
                },
                "max-channel": {
                    "value": 16,
                    "desc": "最多接入通道数量"
                },
                "std-cap": {
                    "value": "4x4K@30FPS%80",
                    "desc": "标准接入能力"
                },
                "warn-cap": {
                    "value": "4x4K@30FPS%90",
                    "desc": "警告接入能力"
                },
                "err-cap": {
                    "value": "4x4K@30FPS",
                    "desc": "错误接入能力"
                },
                "extra-check": {
                    "value": 1
                }
            }
        }
    },
    "miralx": {
        "base": "miral",
        ".sys-info": {
            "attrs": {
                "name": {
                    "value": [
                        0,
                        1,
                        2,
                        3,
                        4,
                        5,
                        6,
                        7,
                        8,
                        9,
                        10,
                        11,
                        12,
                        13,
                        14,
                        15,
                        16,
                        17,
                        18,
                        19,
                        20,
                        21,
                        22,
                        23
                    ]
                }
            }
        },
        "mipirx": {
            "attrs": {
                "num": {
                    "value": 6,
                    "ids": [
                        0,
                        1,
                        2,
                        3,
                        4,
                        5
                    ]
                }
            }
        },
        "cim": {
            "attrs": {
                "num": {
                    "value": 6,
                    "ids": [
                        0,
                        1,
                        2,
                        3,
                        4,
                        5
                    ]
                }
            }
        },
        "isp": {
            "attrs": {
                "num": {
                    "value": 4
                }
            }
        },
        "pym": {
            "attrs": {
                "num": {
                    "value": 5,
                    "ids": [
                        0,
                        1,
                        2,
                        3,
                        4
                    ]
                }
            }
        }
    },
    "tova": {
        ".sys-info": {
            "id": "5000",
            "version": "1.0.0",
            "attrs": {
                "name": {
                    "value": [
                        0,
                        1,
                        2,
                        3,
                        4,
                        5,
                        6,
                        7,
                        8,
                        9,
                        10,
                        11,
                        12,
                        13,
                        14,
                        15
                    ]
                },
                "linkInfo": {
                    "value": []
                },
                "resolution": {
                    "value": [
                        "3840x2160",
                        "1920x1280",
                        "1920x1536",
                        "1920x1080",
                        "1920x1380",
                        "1820x940"
                    ]
                },
                "fps": {
                    "value": [
                        30,
                        25,
                        20,
                        15,
                        10
                    ]
                },
                "dataType": {
                    "value": [
                        "RAW12",
                        "RAW16",
                        "RAW24",
                        "YUV422"
                    ]
                }
            }
        },
        "mipirx": {
            "id": "5001",
            "version": "v1.0.0",
            "attrs": {
                "num": {
                    "value": 4,
                    "desc": "实例数"
                },
                "max-freq": {
                    "value": 2.5,
                    "unit": "G",
                    "desc": "最大工作频率"
                },
                "max-lane": {
                    "value": 4,
                    "desc": "最大支持LANE数"
                },
                "max-res": {
                    "value": "4096x4096",
                    "unit": "pixel",
                    "desc": "最大接入尺寸"
                },
                "max-channel": {
                    "alias": "max-vc",
                    "value": 4,
                    "desc": "最大VC个数"
                }
            }
        },
        "cim": {
            "id": "5002",
            "version": "v2.0",
            "attrs": {
                "num": {
                    "value": 1,
                    "desc": "实例数"
                },
                "max-freq": {
                    "value": 650,
                    "unit": "M",
                    "desc": "最大工作频率"
                },
                "max-res": {
                    "value": "4096x4096",
                    "unit": "pixel",
                    "desc": "最大接入尺寸"
                },
                "max-channel": {
                    "value": 8,
                    "desc": "最多接入通道数量"
                }
            }
        },
        "cimdma": {
            "id": "5003",
            "version": "v2.0",
            "attrs": {
                "num": {
                    "value": 1,
                    "desc": "实例数"
                },
                "max-freq": {
                    "value": 768,
                    "unit": "M",
                    "desc": "最大工作频率"
                },
                "max-res": {
                    "value": "4096x4096",
                    "unit": "pixel",
                    "desc": "最大接入尺寸"
                },
                "max-channel": {
                    "value": 8,
                    "desc": "最多接入通道数量"
                }
            }
        },
        "isp": {
            "id": "5004",
            "version": "v71",
            "attrs": {
                "num": {
                    "value": 2,
                    "desc": "实例数"
                },
                "max-freq": {
                    "value": 650,
                    "unit": "M",
                    "desc": "最大工作频率"
                },
                "max-res": {
                    "value": "3840x2160",
                    "unit": "pixel",
                    "desc": "最大接入尺寸"
                },
                "max-channel": {
                    "value": 8,
                    "desc": "最多接入通道数量"
                },
                "std-cap": {
                    "value": "2x4K@30FPS%80",
                    "desc": "标准接入能力"
                },
                "warn-cap": {
                    "value": "2x4K@30FPS%90",
                    "desc": "警告接入能力"
                },
                "err-cap": {
                    "value": "2x4K@30FPS",
                    "desc": "错误接入能力"
                }
            }
        },
        "pym": {
            "id": "5005",
            "version": "v2.0",
            "attrs": {
                "num": {
                    "value": 3,
                    "desc": "实例数"
                },
                "max-freq": {
                    "value": 650,
                    "unit": "M",
                    "desc": "最大工作频率"
                },
                "max-res": {
                    "value": "4096x4096",
                    "unit": "pixel",
                    "desc": "最大接入尺寸"
                },
                "max-channel": {
                    "value": 8,
                    "desc": "最多接入通道数量"
                },
                "std-cap": {
                    "value": "2x4K@30FPS%80",
                    "desc": "标准接入能力"
                },
                "warn-cap": {
                    "value": "2x4K@30FPS%90",
                    "desc": "警告接入能力"
                },
                "err-cap": {
                    "value": "2x4K@30FPS",
                    "desc": "错误接入能力"
                }
            }
        }
    }
}
)json";

namespace {

// Every start parses the database, and the lexer pays for each byte; the text
// above is two-thirds indentation. The program carries it without the blanks
// between tokens, which parses to the same document.
constexpr bool isBlank(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

// Calls keep(c) for each byte of `text` that is not a blank outside a string.
template <typename Keep>
constexpr void forEachKeptByte(const char* text, Keep keep) {
  // True between an opening quote and its closing quote; blanks there are part of a string's
  // content and must be kept, so a desc text keeps every byte, and multi-byte UTF-8 bytes are
  // never taken for blanks since each is 0x80 or above.
  bool inString = false;
  // Walks to the NUL that ends the literal; the newline just before it lies outside any string and
  // is dropped.
  for (const char* p = text; *p != '\0'; ++p) {
    // Inside a string every byte is kept; the branches only decide whether the string goes on.
    if (inString) {
      // A backslash and the byte after it are kept together without being examined, so in the
      // string a\"b the escaped quote is copied with its backslash and the string goes on; the
      // p[1] test keeps a backslash right before the NUL from stepping past the end.
      if (*p == '\\' && p[1] != '\0') {
        // Kept here because the shared keep after the branches writes only the byte p points to
        // once it has moved.
        keep(*p);
        // Steps onto the escaped byte, which the shared keep below writes.
        ++p;
      } else if (*p == '"') {
        // The closing quote ends the string but is still kept by the next line.
        inString = false;
      }
      // Every byte inside a string reaches here: ordinary content, the escaped byte after a
      // backslash, and the closing quote.
      keep(*p);
    } else if (*p == '"') {
      // An opening quote outside a string switches to string mode and is kept.
      inString = true;
      keep(*p);
    } else if (!isBlank(*p)) {
      // Outside strings only JSON's four whitespace bytes are dropped, the set isBlank tests;
      // removing them cannot merge two tokens, because in valid JSON adjacent values are always
      // split by a comma, colon or bracket, so a list spread over lines becomes e.g.
      // "value":[30,25].
      keep(*p);
    }
  }
}

// Counts the kept bytes; being constexpr it can size the array as a template argument, e.g. the
// text { "a": 1 } counts 7 for {"a":1}.
constexpr std::size_t compactSize(const char* text) {
  std::size_t size = 0;
  // The lambda only counts, so the count and the later copy come from the same filter and cannot
  // disagree.
  forEachKeptByte(text, [&size](char) { ++size; });
  return size;
}

// NUL-terminated.
template <std::size_t Size>
constexpr std::array<char, Size + 1> compactText(const char* text) {
  // Zero-initialized: the walk fills Size bytes, leaving the last element as the terminating NUL.
  std::array<char, Size + 1> out{};
  // Next write position; after the walk it equals Size.
  std::size_t size = 0;
  // size stays below Size+1 because the same filter kept exactly Size bytes when counting.
  forEachKeptByte(text, [&out, &size](char c) { out[size++] = c; });
  // Returned by value; the caller keeps it as a namespace-scope constexpr object.
  return out;
}

// Calling compactSize inside the template argument forces a constant evaluation, so both walks
// over the raw text run during compilation and the program starts with the compact bytes ready;
// the array holds only the kept bytes and one NUL.
constexpr auto kCompactDatabase = compactText<compactSize(kPlatformDatabase)>(kPlatformDatabase);

}  // namespace

// Points into the static array, so it stays valid for the whole run; parseOrderedJson needs
// NUL-terminated text, which the array's last element gives.
const char* const platformDatabaseText = kCompactDatabase.data();

// Parses the whole database on each call and lists its top-level keys; with the text shown that is
// three names, a platform written as a difference included, since no base is resolved here and
// modules stay nested under their platform.
std::vector<std::string> listPlatforms() {
  // An ordered document keeps keys in written order, where nlohmann::json would list them sorted.
  const nlohmann::ordered_json database = parseOrderedJson(platformDatabaseText);
  std::vector<std::string> names;
  // items() on the root object yields its members in order; key() is the platform name.
  for (const auto& platform : database.items()) names.push_back(platform.key());
  return names;
}
