// Everything that a page can say about a widget's place, look and behaviour.
//
// A picture has three properties: "...Image" is its id, "...Package" the package that holds it (the image
// package unless given) and "...File" a firmware file that takes precedence over both.
// (x) and (y) mark what PropertyList::Scaled multiplies. Other distances are scaled by the widget, or not at
// all.
#pragma once

#include <cstdint>

namespace foyer {

enum class Property : uint16_t {
  // Place and size.
  kX = 301,        // (x)
  kY = 302,        // (y)
  kWidth = 303,    // (x)
  kHeight = 304,   // (y)
  kMarginX = 322,  // (x)
  kMarginY = 323,  // (y)
  kAutoHeight = 330,
  kAutoWidth = 331,
  kAutoSize = 332,
  kMinimumHeight = 402,       // (x) Labels.
  kExcludedFromLayout = 411,  // Its container leaves it where the page put it.

  // Text.
  kFont = 309,            // The file GUID of a font.
  kFontSize = 310,        // (y)
  kTextAlignX = 312,      // 0 left, 1 centre, 2 right. An edit box reads it as word wrap, a combo box and a
                          // picker as the vertical alignment.
  kTextAlignY = 328,      // 0 top, 1 centre, 2 bottom.
  kTextX = 333,           // (x)
  kTextRightInset = 334,  // (x)
  kTextFit = 1104,        // TextFit, of a label, of a button's title and of the rows of a list box.

  // Colours by state. 0 means "not set".
  kTextColour = 305,
  kFocusedTextColour = 314,
  kDisabledTextColour = 315,
  kHoveredTextColour = 316,
  kHoveredFocusedTextColour = 317,
  kHighlightTextColour = 1024,
  kBackground = 306,
  kFocusedBackground = 336,
  kHoveredBackground = 337,
  kHoveredFocusedBackground = 338,
  kDisabledBackground = 339,
  kBorderColour = 1000,
  kFocusedBorderColour = 1001,
  kDisabledBorderColour = 1002,
  kHoveredBorderColour = 1003,
  kHoveredFocusedBorderColour = 1004,
  kFillColour = 1005,
  kFocusedFillColour = 1006,
  kDisabledFillColour = 1007,
  kHoveredFillColour = 1008,
  kHoveredFocusedFillColour = 1009,

  // The frame.
  kAlpha = 329,
  kFillShown = 393,
  kBorderShown = 394,
  kShadowShown = 395,
  kCornerRadius = 1100,
  kBorderWidth = 1101,  // The fill covers the inner half.
  kFrameInset = 1102,   // The room around the frame, which a shadow would take.

  // The picture by state. An image check button reads the four as unchecked, unchecked and highlighted,
  // checked, checked and hovered; a combo box gives them to its drop button.
  kImage = 372,
  kFocusedImage = 373,
  kHoveredImage = 375,
  kHoveredFocusedImage = 376,
  kImagePackage = 367,
  kFocusedImagePackage = 368,
  kHoveredImagePackage = 370,
  kHoveredFocusedImagePackage = 371,
  kImageFile = 313,
  kFocusedImageFile = 324,
  kHoveredImageFile = 326,
  kHoveredFocusedImageFile = 327,

  // The icon by state.
  kIcon = 382,
  kFocusedIcon = 383,
  kHoveredIcon = 384,
  kHoveredFocusedIcon = 385,
  kDisabledIcon = 386,
  kIconPackage = 377,
  kFocusedIconPackage = 378,
  kHoveredIconPackage = 379,
  kHoveredFocusedIconPackage = 380,
  kDisabledIconPackage = 381,

  // Focus and keys.
  kFocusable = 335,
  kFocusRoot = 366,
  kForwardKeys = 409,

  // Containers.
  kAxis = 340,  // 0 vertical, 1 horizontal.
  kScrollBarRoom = 341,
  kStartX = 342,
  kStartY = 343,
  kGapX = 344,
  kGapY = 345,
  kListStart = 346,
  kListSpacing = 347,
  kNavigationMode = 353,  // PageNavigationMode.
  kRefreshTicks = 354,    // In ticks of 100 ms.
  kActivateOnMove = 388,
  kNoWrap = 400,
  kClipChildren = 405,
  kPackMode = 407,  // PackMode.

  // Text and icon buttons.
  kFitToTitle = 349,
  kIconSize = 350,       // (x)
  kTitleWidth = 351,     // (x)
  kIconPlacement = 352,  // IconPlacement.
  kActivateOnFocus = 392,
  kTitleBackground = 396,
  kFocusedTitleBackground = 397,
  kClickWithoutFocus = 399,
  kHoverEvents = 401,
  kWrapTitle = 406,
  kIndicatorImage = 604,
  kHoveredIndicatorImage = 605,

  // Tree rows.
  kExpandable = 348,
  kExpandedImage = 599,
  kCollapsedImage = 600,
  kActionImage = 602,
  kHoveredActionImage = 603,

  // Titled images.
  kTitleX = 403,  // (x)
  kTitleY = 404,  // (x)

  // Edit boxes.
  kCommitOnChange = 355,
  kTypesStepKeys = 410,  // A text takes '+' and '-' as characters, with commit-on-change too.

  // Line graphs and fan charts.
  kFanCurves = 361,      // const FanCurveRecord*, in plot coordinates; the widget copies it.
  kPlotInsetX = 364,     // (x)
  kPlotInsetY = 365,     // (x)
  kGraphSettings = 387,  // GraphSettings.
  kCurveColour = 389,

  // List boxes and combo boxes. The row colours take precedence over the list's.
  kFitToRows = 390,
  kKeepInside = 391,
  kCloseOnOutsideRelease = 408,
  kRowPadding = 1103,       // Above and below a row's text.
  kDropButtonHeight = 512,  // (y)
  kDropButtonWidth = 513,   // (x)
  kListTextColour = 1010,
  kListBackground = 1011,
  kListFocusedTextColour = 1012,
  kListFocusedBackground = 1013,
  kListHoveredTextColour = 1014,
  kListHoveredBackground = 1015,
  kRowTextColour = 1016,
  kRowBackground = 1017,
  kRowFocusedTextColour = 1018,
  kRowFocusedBackground = 1019,
  kRowHoveredTextColour = 1020,
  kRowHoveredBackground = 1021,
  kRowHoveredFocusedTextColour = 1022,
  kRowHoveredFocusedBackground = 1023,
  // The row last chosen, while the highlight is elsewhere. Only a list box of its own has them.
  kRowChosenTextColour = 1025,
  kRowChosenBackground = 1026,

  // Two-option switches.
  kLegends = 398,  // SwitchLegends.
  kOnImage = 549,
  kOffImage = 550,
  kDisabledOnImage = 551,
  kDisabledOffImage = 552,
  kHoveredOnImage = 555,
  kHoveredOffImage = 556,
  kHoveredFocusedOnImage = 553,
  kHoveredFocusedOffImage = 554,
  kFocusedOnImage = 557,
  kFocusedOffImage = 558,
  kOnPackage = 539,
  kOffPackage = 540,
  kDisabledOnPackage = 541,
  kDisabledOffPackage = 542,
  kHoveredOnPackage = 543,
  kHoveredOffPackage = 544,
  kHoveredFocusedOnPackage = 545,
  kHoveredFocusedOffPackage = 546,
  kFocusedOnPackage = 547,
  kFocusedOffPackage = 548,
  kOnFile = 501,
  kOffFile = 502,
  kDisabledOnFile = 503,
  kDisabledOffFile = 504,
  kHoveredOnFile = 505,
  kHoveredOffFile = 506,
  kHoveredFocusedOnFile = 509,
  kHoveredFocusedOffFile = 510,
  kFocusedOnFile = 507,
  kFocusedOffFile = 508,

  // Scale gauges.
  kStartAngle = 517,
  kEndAngle = 518,
  kDialImage = 562,
  kNeedle1Image = 563,
  kNeedle2Image = 564,
  kDialPackage = 559,
  kNeedle1Package = 560,
  kNeedle2Package = 561,
  kDialFile = 514,
  kNeedle1File = 515,
  kNeedle2File = 516,

  // Date and time pickers.
  kFieldWidth = 527,   // (x)
  kFieldHeight = 528,  // (y)
  kUpImage = 582,
  kHoveredUpImage = 584,
  kFocusedUpImage = 585,
  kUpPackage = 565,
  kHoveredUpPackage = 567,
  kFocusedUpPackage = 568,
  kUpFile = 519,
  kHoveredUpFile = 521,
  kFocusedUpFile = 522,
  kDownImage = 586,
  kHoveredDownImage = 588,
  kFocusedDownImage = 589,
  kDownPackage = 569,
  kHoveredDownPackage = 571,
  kFocusedDownPackage = 573,
  kDownFile = 523,
  kHoveredDownFile = 525,
  kFocusedDownFile = 526,
  kSetImage = 590,
  kHoveredSetImage = 592,
  kFocusedSetImage = 593,
  kSetPackage = 574,
  kHoveredSetPackage = 576,
  kFocusedSetPackage = 577,
  kSetFile = 529,
  kHoveredSetFile = 531,
  kFocusedSetFile = 532,
  kCancelImage = 594,
  kHoveredCancelImage = 596,
  kFocusedCancelImage = 597,
  kCancelPackage = 578,
  kHoveredCancelPackage = 580,
  kFocusedCancelPackage = 581,
  kCancelFile = 533,
  kHoveredCancelFile = 535,
  kFocusedCancelFile = 536,
};

enum class IconPlacement : uint8_t { kNone, kLeft, kRight, kAbove };
enum class SwitchLegends : uint8_t { kNone, kOnOff, kPwmDc };

// What a pack container does with Left, Right and Tab, and where it packs from.
enum class PackMode : uint8_t {
  kPassKeys,         // They travel on to the parents.
  kArrowsAndTab,     // All three move among the children.
  kArrows,           // Left and Right do.
  kFromBottomRight,  // As kArrows, and the children are packed leftwards from the bottom right corner.
};

}  // namespace foyer
