// The Internal Forms Representation: the opcodes of a forms package.
//
// Each struct is the fixed start of an opcode. Several opcodes come in shorter and longer forms, so
// `header.length()` decides which fields exist.
#pragma once

#include "platform/uefi/hii_config.h"

namespace uefi {

using VarstoreId = uint16_t;
using DefaultId = uint16_t;

enum class IfrOp : uint8_t {
  kForm = 0x01,
  kSubtitle = 0x02,
  kText = 0x03,
  kImage = 0x04,
  kOneOf = 0x05,
  kCheckbox = 0x06,
  kNumeric = 0x07,
  kPassword = 0x08,
  kOneOfOption = 0x09,
  kSuppressIf = 0x0A,
  kLocked = 0x0B,
  kAction = 0x0C,
  kResetButton = 0x0D,
  kFormSet = 0x0E,
  kRef = 0x0F,
  kNoSubmitIf = 0x10,
  kInconsistentIf = 0x11,
  kEqIdVal = 0x12,
  kEqIdId = 0x13,
  kEqIdValList = 0x14,
  kAnd = 0x15,
  kOr = 0x16,
  kNot = 0x17,
  kRule = 0x18,
  kGrayOutIf = 0x19,
  kDate = 0x1A,
  kTime = 0x1B,
  kString = 0x1C,
  kRefresh = 0x1D,
  kDisableIf = 0x1E,
  kAnimation = 0x1F,
  kToLower = 0x20,
  kToUpper = 0x21,
  kMap = 0x22,
  kOrderedList = 0x23,
  kVarstore = 0x24,
  kVarstoreNameValue = 0x25,
  kVarstoreEfi = 0x26,
  kVarstoreDevice = 0x27,
  kVersion = 0x28,
  kEnd = 0x29,
  kMatch = 0x2A,
  kGet = 0x2B,
  kSet = 0x2C,
  kRead = 0x2D,
  kWrite = 0x2E,
  kEqual = 0x2F,
  kNotEqual = 0x30,
  kGreaterThan = 0x31,
  kGreaterEqual = 0x32,
  kLessThan = 0x33,
  kLessEqual = 0x34,
  kBitwiseAnd = 0x35,
  kBitwiseOr = 0x36,
  kBitwiseNot = 0x37,
  kShiftLeft = 0x38,
  kShiftRight = 0x39,
  kAdd = 0x3A,
  kSubtract = 0x3B,
  kMultiply = 0x3C,
  kDivide = 0x3D,
  kModulo = 0x3E,
  kRuleRef = 0x3F,
  kQuestionRef1 = 0x40,
  kQuestionRef2 = 0x41,
  kUint8 = 0x42,
  kUint16 = 0x43,
  kUint32 = 0x44,
  kUint64 = 0x45,
  kTrue = 0x46,
  kFalse = 0x47,
  kToUint = 0x48,
  kToString = 0x49,
  kToBoolean = 0x4A,
  kMid = 0x4B,
  kFind = 0x4C,
  kToken = 0x4D,
  kStringRef1 = 0x4E,
  kStringRef2 = 0x4F,
  kConditional = 0x50,
  kQuestionRef3 = 0x51,
  kZero = 0x52,
  kOne = 0x53,
  kOnes = 0x54,
  kUndefined = 0x55,
  kLength = 0x56,
  kDup = 0x57,
  kThis = 0x58,
  kSpan = 0x59,
  kValue = 0x5A,
  kDefault = 0x5B,
  kDefaultStore = 0x5C,
  kFormMap = 0x5D,
  kCatenate = 0x5E,
  kGuid = 0x5F,
  kSecurity = 0x60,
  kModalTag = 0x61,
  kRefreshId = 0x62,
  kWarningIf = 0x63,
  kMatch2 = 0x64,
};

// Classes of a form set.
inline constexpr Guid kPlatformSetupFormsetGuid = "93039971-8545-4B04-B45E-32EB8326040E"_guid;
inline constexpr Guid kDriverHealthFormsetGuid = "F22FC20C-8CF4-45EB-8E06-AD4E50B95DD3"_guid;
inline constexpr Guid kUserCredentialFormsetGuid = "337F4407-5AEE-4B83-B2A7-4EADCA3088CD"_guid;
// The method of a form map that stands for an ordinary form.
inline constexpr Guid kStandardFormGuid = "3BD2F4EC-E524-46E4-A9D8-510117425562"_guid;

inline constexpr DefaultId kStandardDefaultId = 0;
inline constexpr DefaultId kManufacturingDefaultId = 1;

struct IfrHeader {
  static constexpr uint8_t kMaxLength = 0x7F;
  static constexpr uint8_t kScope = 0x80;

  IfrOp op;
  uint8_t length_and_scope;

  // Of this opcode alone, header included.
  constexpr size_t length() const { return length_and_scope & kMaxLength; }
  // The opcodes up to the matching kEnd belong to this one.
  constexpr bool opens_scope() const { return length_and_scope & kScope; }
};

// The start of every statement and question.
struct [[gnu::packed]] IfrStatement {
  IfrHeader header;
  StringId prompt;
  StringId help;
};

// The start of every question.
struct [[gnu::packed]] IfrQuestion {
  static constexpr uint8_t kReadOnly = 0x01;
  static constexpr uint8_t kCallback = 0x04;
  static constexpr uint8_t kResetRequired = 0x10;

  IfrHeader header;
  StringId prompt;
  StringId help;
  QuestionId id;
  VarstoreId varstore;
  uint16_t varstore_info;  // The offset in a buffer, or the string id of the name in a name/value store.
  uint8_t flags;
};
static_assert(sizeof(IfrQuestion) == 13);

// Values ---------------------------------------------------------------------------------------------

struct [[gnu::packed]] HiiTime {
  uint8_t hour;
  uint8_t minute;
  uint8_t second;
};

struct [[gnu::packed]] HiiDate {
  uint16_t year;
  uint8_t month;
  uint8_t day;
};

struct [[gnu::packed]] HiiRef {
  QuestionId question;
  FormId form;
  Guid formset;
  StringId device_path;
};

// What a Config Access callback gets as its value; IfrType says which member holds.
union [[gnu::packed]] IfrTypeValue {
  uint8_t bytes[sizeof(HiiRef)];
  uint8_t u8;
  uint16_t u16;
  uint32_t u32;
  uint64_t u64;
  HiiTime time;
  HiiDate date;
  StringId string;
  HiiRef ref;
};
static_assert(sizeof(IfrTypeValue) == 22);

// Form sets, forms and storage -----------------------------------------------------------------------

// Followed by `flags & kClassCountMask` class GUIDs.
struct [[gnu::packed]] IfrFormSet {
  static constexpr uint8_t kClassCountMask = 0x03;

  IfrHeader header;
  Guid guid;
  StringId title;
  StringId help;
  uint8_t flags;
};
static_assert(sizeof(IfrFormSet) == 23);

struct [[gnu::packed]] IfrForm {
  IfrHeader header;
  FormId id;
  StringId title;
};

// Followed by one IfrFormMapMethod or more.
struct [[gnu::packed]] IfrFormMap {
  IfrHeader header;
  FormId id;
};

struct [[gnu::packed]] IfrFormMapMethod {
  StringId title;
  Guid method;
};
static_assert(sizeof(IfrFormMapMethod) == 18);

// Followed by the name in ASCII, NUL-terminated.
struct [[gnu::packed]] IfrVarstore {
  IfrHeader header;
  Guid guid;
  VarstoreId id;
  uint16_t size;
};
static_assert(sizeof(IfrVarstore) == 22);

struct [[gnu::packed]] IfrVarstoreNameValue {
  IfrHeader header;
  VarstoreId id;
  Guid guid;
};
static_assert(sizeof(IfrVarstoreNameValue) == 20);

// Followed by the name in ASCII, NUL-terminated. Before UEFI 2.3.1 it ended after `attributes`.
struct [[gnu::packed]] IfrVarstoreEfi {
  IfrHeader header;
  VarstoreId id;
  Guid guid;
  uint32_t attributes;
  uint16_t size;
};
static_assert(sizeof(IfrVarstoreEfi) == 26);

struct [[gnu::packed]] IfrVarstoreDevice {
  IfrHeader header;
  StringId device_path;
};

struct [[gnu::packed]] IfrDefaultStore {
  IfrHeader header;
  StringId name;
  DefaultId id;
};

// Followed by data that the GUID's owner defines.
struct [[gnu::packed]] IfrGuid {
  IfrHeader header;
  Guid guid;
};

// The customary extension that gives a form set a numeric class and subclass.
struct [[gnu::packed]] IfrGuidExtension {
  static constexpr Guid kGuid = "0F0B1735-87A0-4193-B266-538C38AF48CE"_guid;
  enum class Kind : uint8_t { kLabel = 0, kClass = 3, kSubclass = 4 };

  IfrHeader header;
  Guid guid;
  Kind kind;
  uint16_t value;
};
static_assert(sizeof(IfrGuidExtension) == 21);

// Statements and questions ---------------------------------------------------------------------------

struct [[gnu::packed]] IfrSubtitle {
  IfrStatement statement;
  uint8_t flags;
};

struct [[gnu::packed]] IfrText {
  IfrStatement statement;
  StringId second_text;
};

struct [[gnu::packed]] IfrResetButton {
  IfrStatement statement;
  DefaultId default_id;
};

// The longest form. It may end after any field: a reference that ends after `question` takes its target
// from its value, a HiiRef.
struct [[gnu::packed]] IfrRef {
  IfrQuestion question;
  FormId form;
  QuestionId target_question;
  Guid formset;
  StringId device_path;
};
static_assert(sizeof(IfrRef) == 35);

// May end after `question`.
struct [[gnu::packed]] IfrAction {
  IfrQuestion question;
  StringId config;
};

struct [[gnu::packed]] IfrCheckbox {
  static constexpr uint8_t kDefault = 0x01;
  static constexpr uint8_t kManufacturingDefault = 0x02;

  IfrQuestion question;
  uint8_t flags;
};

// kNumeric and kOneOf. Followed by minimum, maximum and step, each of width() bytes.
struct [[gnu::packed]] IfrNumeric {
  static constexpr uint8_t kSizeMask = 0x03;
  static constexpr uint8_t kDisplayMask = 0x30;
  static constexpr uint8_t kDisplaySigned = 0x00;
  static constexpr uint8_t kDisplayUnsigned = 0x10;
  static constexpr uint8_t kDisplayHex = 0x20;

  IfrQuestion question;
  uint8_t flags;

  constexpr size_t width() const { return size_t{1} << (flags & kSizeMask); }
};
static_assert(sizeof(IfrNumeric) == 14);

// Followed by the value.
struct [[gnu::packed]] IfrOneOfOption {
  static constexpr uint8_t kDefault = 0x10;
  static constexpr uint8_t kManufacturingDefault = 0x20;

  IfrHeader header;
  StringId text;
  uint8_t flags;
  IfrType type;
};
static_assert(sizeof(IfrOneOfOption) == 6);

// Sizes are in characters.
struct [[gnu::packed]] IfrPassword {
  IfrQuestion question;
  uint16_t min_size;
  uint16_t max_size;
};
static_assert(sizeof(IfrPassword) == 17);

struct [[gnu::packed]] IfrString {
  IfrQuestion question;
  uint8_t min_size;
  uint8_t max_size;
  uint8_t flags;
};
static_assert(sizeof(IfrString) == 16);

struct [[gnu::packed]] IfrOrderedList {
  IfrQuestion question;
  uint8_t max_containers;
  uint8_t flags;
};

// kDate and kTime.
struct [[gnu::packed]] IfrDateTime {
  static constexpr uint8_t kStorageMask = 0x30;
  static constexpr uint8_t kStorageNormal = 0x00;
  static constexpr uint8_t kStorageClock = 0x10;
  static constexpr uint8_t kStorageWakeUp = 0x20;

  IfrQuestion question;
  uint8_t flags;
};

// Inside a question's scope --------------------------------------------------------------------------

// Followed by the value, or with type kOther by a scope that holds a kValue expression.
struct [[gnu::packed]] IfrDefault {
  IfrHeader header;
  DefaultId id;
  IfrType type;
};
static_assert(sizeof(IfrDefault) == 5);

struct IfrRefresh {
  IfrHeader header;
  uint8_t seconds;
};

struct [[gnu::packed]] IfrRefreshId {
  IfrHeader header;
  Guid event_group;
};

// kInconsistentIf and kNoSubmitIf.
struct [[gnu::packed]] IfrCheck {
  IfrHeader header;
  StringId error;
};

// Expressions. Opcodes without a struct are a bare header; constants follow theirs. -------------------

// kRule and kRuleRef.
struct IfrRule {
  IfrHeader header;
  uint8_t id;
};

struct [[gnu::packed]] IfrEqIdVal {
  IfrHeader header;
  QuestionId question;
  uint16_t value;
};

struct [[gnu::packed]] IfrEqIdId {
  IfrHeader header;
  QuestionId first;
  QuestionId second;
};

// Followed by `count` values of 16 bits.
struct [[gnu::packed]] IfrEqIdValList {
  IfrHeader header;
  QuestionId question;
  uint16_t count;
};

struct [[gnu::packed]] IfrQuestionRef1 {
  IfrHeader header;
  QuestionId question;
};

// May end after any field.
struct [[gnu::packed]] IfrQuestionRef3 {
  IfrHeader header;
  StringId device_path;
  Guid formset;
};

struct [[gnu::packed]] IfrStringRef1 {
  IfrHeader header;
  StringId string;
};

// kGet and kSet.
struct [[gnu::packed]] IfrGetSet {
  IfrHeader header;
  VarstoreId varstore;
  uint16_t varstore_info;
  IfrType type;
};
static_assert(sizeof(IfrGetSet) == 7);

struct IfrToString {
  enum class Format : uint8_t { kUnsigned, kSigned, kLowerHex, kUpperHex };

  IfrHeader header;
  Format format;
};

struct IfrFind {
  enum class Format : uint8_t { kCaseSensitive, kCaseInsensitive };

  IfrHeader header;
  Format format;
};

struct IfrSpan {
  static constexpr uint8_t kFirstNonMatching = 0x01;

  IfrHeader header;
  uint8_t flags;
};

}  // namespace uefi
