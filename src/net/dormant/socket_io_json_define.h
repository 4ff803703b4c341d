// The JSON message shapes of the socket.io channel, named as the server names them; `systemEvent` says which
// kind a message is. Nothing builds or reads them yet.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace net::dormant::SocketIOJsonDefine {

// Stands alone: it carries no `systemEvent`, and no other shape here holds it.
struct JsonGround {
  std::string id;
  std::string name;
  int exp = 0;
  int gold = 0;
  int diamond = 0;
  FIELDS(id, name, exp, gold, diamond)
};

struct UserInfo {
  std::string id;
  std::string name;
  int pos = 0;
  FIELDS(id, name, pos)
};
// Wraps the list in an object of its own, so in a RoomInfo the users lie under data.data.
struct RoomUser {
  std::vector<UserInfo> data;
  FIELDS(data)
};
struct RoomInfo {
  std::string systemEvent;
  RoomUser data;
  FIELDS(systemEvent, data)
};

struct DollInfo {
  int id = 0;
  int score = 0;
  int status = 0;
  FIELDS(id, score, status)
};
// The body of an EventDoll, with the dolls, the pictures' numbers and the round's settings side by
// side.
struct data {
  std::vector<DollInfo> dollList;
  std::vector<int> picList;
  int speed = 0;
  int bullet = 0;
  int time = 0;
  FIELDS(dollList, picList, speed, bullet, time)
};
struct EventDoll {
  std::string systemEvent;
  // The type needs its namespace here, because the member has the same name and would otherwise
  // change what `data` means within the struct.
  SocketIOJsonDefine::data data;
  FIELDS(systemEvent, data)
};

struct statusData {
  int time = 0;
  int dollIndex = 0;
  int gunIndex = 0;
  int status = 0;
  FIELDS(time, dollIndex, gunIndex, status)
};
struct EventStatus {
  std::string systemEvent;
  statusData data;
  FIELDS(systemEvent, data)
};

// The id is text here, but a number in DollInfo and DollNewDoll, so the two need converting before
// they are compared.
struct DollData {
  std::string id;
  int time = 0;
  int score = 0;
  FIELDS(id, time, score)
};
struct DollDrop {
  std::string systemEvent;
  DollData data;
  FIELDS(systemEvent, data)
};

// Flat, unlike its neighbours: the position sits beside `systemEvent`, not under `data`.
struct DollDecal {
  std::string systemEvent;
  int position = 0;
  FIELDS(systemEvent, position)
};

struct DollNewDoll {
  int id = 0;
  int index = 0;
  FIELDS(id, index)
};
// Holds a single doll, not a list; its index is reached as data.doll.index from a DollNew.
struct DollNewData {
  int time = 0;
  DollNewDoll doll;
  FIELDS(time, doll)
};
struct DollNew {
  std::string systemEvent;
  DollNewData data;
  FIELDS(systemEvent, data)
};

struct newRotaryTableGame {
  int id = 0;
  int score = 0;
  FIELDS(id, score)
};
// The entries carry numeric ids, while BonusResultDetial names its id as text.
struct BonusData {
  int kind = 0;
  std::vector<newRotaryTableGame> list;
  FIELDS(kind, list)
};
struct GameBonus {
  std::string systemEvent;
  BonusData data;
  FIELDS(systemEvent, data)
};

/// The spelling is the server's.
struct BonusResultDetial {
  int kind = 0;
  std::string id;
  int index = 0;
  int score = 0;
  FIELDS(kind, id, index, score)
};
// Holds one result, where GameBonus holds a list of entries.
struct BonusResult {
  std::string systemEvent;
  BonusResultDetial data;
  FIELDS(systemEvent, data)
};

}  // namespace net::dormant::SocketIOJsonDefine
