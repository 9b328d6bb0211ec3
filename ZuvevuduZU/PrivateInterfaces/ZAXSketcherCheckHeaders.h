// Check headers whose mark mirrors a state that the host holds, and whose click writes that state.
#pragma once

#include <span>

#include "ZAXQOVCommandHeader.h"
#include "host/settings.h"
#include "host/sketch/Display.h"

// One of the sketcher's settings. It is followed and written only while the header stands in a toolbar.
class ZAXSketcherCheckHeaderSettings : public SketcherHeader<ZAXCheckHeader> {
  ZAX_CLASS(ZAXSketcherCheckHeaderSettings, ZAXCheckHeader)

  ZAXSketcherCheckHeaderSettings(ZAXString id, ZAXSketcherSettings::Getter getter, ZAXSketcherSettings::Setter setter,
                                 ZAXSketcherSettings::Notification notification);

  void CreateToolbarRep() override;
  void DestroyToolbarRep() override;
  void SetCheck(bool checked, bool notify) override;

 protected:
  void OnSettingsChange();

 private:
  ZAXSketcherSettings::Getter _getter;
  ZAXSketcherSettings::Setter _setter;
  ZAXSketcherSettings::Notification _notification;
  int _representationCount = 0;
  ZAXSketcherSettings* _settings = nullptr;
  ZAXEventSubscriber _subscriber;
};

// Shows or hides a family of constraints. The mark is read when the header enters a toolbar.
class ZAXSketcherCheckHeaderCstFilterSettings : public SketcherHeader<ZAXCheckHeader> {
  ZAX_CLASS(ZAXSketcherCheckHeaderCstFilterSettings, ZAXCheckHeader)

  explicit ZAXSketcherCheckHeaderCstFilterSettings(ZAXString id) : SketcherHeader(std::move(id)) {}

  void CreateToolbarRep() override;
  void DestroyToolbarRep() override;
  void SetCheck(bool checked, bool notify) override;

 protected:
  // Sets the mark where constraints are shown type by type.
  virtual void InitCheckFromFilter() = 0;
  virtual void ApplyFilter(bool shown) = 0;

  // Whether the sketch's stored list has all of these entries on or, without a list, the filter shows these types.
  bool IsShown(int firstStoredEntry, int lastStoredEntry, bool (*isOn)(int entry),
               std::span<const ZAXCstType> types) const;
  void SetTypesShown(std::span<const ZAXCstType> types, bool shown);
  void SetMark(bool checked) { Super::SetCheck(checked, false); }

  ZAXISketch_var _sketch;

 private:
  std::optional<ZAXRawCollint> GetStoredFilters() const;
  void InitCheck();
  void FilterOptimization();

  ZAXIDimProvider_var _provider;
};

class ZAXSketcherCheckHeaderDimCstFilter : public ZAXSketcherCheckHeaderCstFilterSettings {
  ZAX_CLASS(ZAXSketcherCheckHeaderDimCstFilter, ZAXSketcherCheckHeaderCstFilterSettings)
  using Super::Super;

 private:
  void InitCheckFromFilter() override;
  void ApplyFilter(bool shown) override;
};

class ZAXSketcherCheckHeaderGeomCstFilter : public ZAXSketcherCheckHeaderCstFilterSettings {
  ZAX_CLASS(ZAXSketcherCheckHeaderGeomCstFilter, ZAXSketcherCheckHeaderCstFilterSettings)
  using Super::Super;

 private:
  void InitCheckFromFilter() override;
  void ApplyFilter(bool shown) override;
  void RefreshFixTogether(bool shown);
};

// For other workshops. Checked while the sketch is evaluated on demand only.
class ZAXSketcherCheckHeaderEvaluation : public SketcherHeader<ZAXCheckHeader> {
  ZAX_CLASS(ZAXSketcherCheckHeaderEvaluation, ZAXCheckHeader)

  explicit ZAXSketcherCheckHeaderEvaluation(ZAXString id);

  void CreateToolbarRep() override;
  void DestroyToolbarRep() override { _edition = nullptr; }
  void SetChecked() override;
  void SetUnChecked() override;

 private:
  ZAXISketchAdvancedEdition_var _edition;
};
