#pragma once

// The host's switches. They are set before the library is loaded, and the library only reads them.

#include <optional>
#include <string_view>
#include <vector>

struct ZAXSkuFLAGS {
  // Use-edge picks go by an ordered type list and take the picked element itself.
  static inline bool QOV7_FEATURE_SELECTION = true;
  // The offset accepts intersection edges.
  static inline bool QOV7_OFFSET = true;
  // Removes the diagnosis page of the analysis.
  static inline bool QOV8_NO_DIAG_SKETCH_ANALYSIS = false;
  // The spline editor picks new points with the assistant.
  static inline bool QOV10_ADD_POINT_SPLINE = true;
  // Intersection picks go through the axis filtering agent.
  static inline bool QOV12_PERFO_INTERSECT = true;
  // Corner and chamfer offer construction lines without trimming.
  static inline bool QOV13_CORNER_LINE_BREAK = true;
  // Connect curves have a manipulator.
  static inline bool QOV13_MANIP_REVERSE_DIR = true;
  // New elements join fix-together sets in any kind of sketch.
  static inline bool QOV14_EVALUATE_FIXTOGETHER = true;
  // Asks before a profile's element turns construction; the analysis lists outputs.
  static inline bool QOV14_PROFILE = true;
  // Deleting an output row spares its geometry.
  static inline bool QOV17_DELETE_ONLY_OUTPUT_IN_SKETCH_ANALYSIS = true;
  // Removes the dependencies check of the fix-together panel.
  static inline bool QOV18_REMOVE_DEPENDENCIES_FIXTOGETHER_UI = false;
  // The evaluation command and its check header work.
  static inline bool QOV19_EVAL_ASYNCHRONE = true;
  // A sketch's menu offers its upgrade.
  static inline bool QOV19_UPGRADE_SKT = true;
  // The first-generation projection and intersection replace the current ones.
  static inline bool QOV212_OLD_USEEDGE_BEHAVIOR = false;
  // Control points can be added to a spline.
  static inline bool QOV_ADD_CTRL_PT = true;
  // Boolean operations between contours.
  static inline bool QOV_BOOLEAN_OPER = true;
  // A line is made normal to any curve directly, without hidden helper geometry.
  static inline bool QOV_CONSTRAINT_NORMAL = true;
  // The corner can keep its radius as the default.
  static inline bool QOV_CORNER_DEFAULT_RADIUS = true;
  // Control points have a tangency manipulator and an angle editor.
  static inline bool QOV_CST_POINT_MANIPULATION = true;
  // Reversing a curvilinear dimension ends at once.
  static inline bool QOV_CURV_CST_ORIENT_MANIP = true;
  // The offset's cursor takes every assistant constraint.
  static inline bool QOV_EXTENDED_ASSISTANT_CST = true;
  // The chamfer's palette has the length before the angle.
  static inline bool QOV_INVERT_ANGLE_LENGTH_CHAMFER = true;
  // The line normal to a curve has a length field and remembers its options.
  static inline bool QOV_NEW_LINE_NORMAL = true;
  // The analysis shows the orientation of output profiles.
  static inline bool QOV_OUTPUTPROFILE_ORIENT_MANIP = true;
  // Equidistant points between two picked points.
  static inline bool QOV_POINTS_POINT_FIRST = true;
  // The offset of a chain is one profile offset.
  static inline bool QOV_PROFILE_OFFSET = true;
  // The output manager's menu offers reordering.
  static inline bool QOV_REORDER_OUTPUTS = true;
  // Orientations are checked after an automatic update.
  static inline bool QOV_REPLACE_ORIENT_CHECK = true;
  // The offset hides the cursor coordinates while it runs.
  static inline bool QOV_SHOW_ONLY_OFFSET_VALUE = true;
  // The hidden-line silhouette command.
  static inline bool QOV_SILHOUETTE_HLR = true;
  // A datum sketch's menu offers its position.
  static inline bool QOV_SKETCH_POSITIONING = true;
  // The diagnosis list has a scale-check column.
  static inline bool QOV_SKETCHANALYSIS_SCALECHECK = true;
  // Transformations treat internal and external constraints apart.
  static inline bool QOV_SKT_MOD_TRANSFORM_CMD = true;
  // The environment variable of the same name is honoured.
  static inline bool QOV_SKT_PROFILE_TANGENCY_RANGE = true;
  // The axis of a face can be picked.
  static inline bool QOV_SKT_SEL_AXIS_MB3 = true;
  // Conics have manipulators, and their panels update them live.
  static inline bool QOV_SKU_CONIC_MANIPULATION = true;
  // Corner and chamfer have a free-hand mode.
  static inline bool QOV_SKU_POWER_CORNER = true;
  // Dimensions can swap sides and turn driven or driving.
  static inline bool QOV_SWAP_LOCATION_CST_CTXMENU = true;
  // The multi-edition shows tolerances.
  static inline bool QOV_VISU_CST_TOL = true;
  // Menus and panels can change an element's type.
  static inline bool SKT_CONSTRUCTION_ELEMENTS = true;
  // The break point slides on the curve; shared points can be isolated.
  static inline bool SKT_NEW_BREAK_COMMAND = true;
  // The trim asks about its second element during the preview.
  static inline bool CHECK_DRAGTRIM_MIDPOINT = false;
  // Keeps the default layout although KSV_PLQ_IN is on.
  static inline bool SKETCHER_NEW_WORKSHOP = false;
  // Keeps the default layout too.
  static inline bool SKETCHER_DEV = false;
  // The least sketch version whose position can be edited.
  static inline int QOV_SKETCH_POSITIONING_LEVEL = 0;
};

struct ZAXSkvFLAGS {
  // The alternative layout, with its exit button.
  static inline bool KSV_PLQ_IN = false;
  // The analysis appends version texts.
  static inline bool SKETCHER_DEBUG = false;
};

struct ZAXSktUILevelManager {
  // An under-defined sketch can count as an error.
  static inline bool QOV15_UNDER_DEFINED_ERROR = true;
  // The same for any sketch version.
  static inline bool QOV16_NO_VERSION_FOR_UNDER_DEFINED_ERROR = true;
  // Pick agents also take background geometry.
  static inline bool QOV16_4VK_PICKING_BACKGROUND_ELT = true;
};

struct ZAXUILevelManager {
  // With QOV_SKETCH_POSITIONING, a datum sketch's menu offers its position.
  static inline bool QOV_POSITION = true;
  // A sketch's menu offers to reorder it or to change its body.
  static inline bool QOV_SHAPE_BODY = true;
  // The short menu of features that answer ZAXIQRFSketch.
  static inline bool QOV18_QRF_SKETCH_INTERFACE = false;
  // The section toolbar; use-edges take their source's colour.
  static inline bool WRQ_SECTION_PROJECT = false;
  // Two more section headers.
  static inline bool WRQ_SECTION_PROJECT2 = false;
};

// Sets a switch by its bare name; false when there is none of that name.
bool ZAXSetSwitch(std::string_view name, int value);
// Nothing when there is none of that name.
std::optional<int> ZAXGetSwitch(std::string_view name);
std::vector<std::string_view> ZAXGetSwitchNames();
