/*
 * Brings up the sketcher's workshop and takes it down again. The constructor lets the library
 * create its headers, then its layout, and walks the layout to give each starter's header its
 * toolbar representation, for which the headers must already be listed. Headers that follow the
 * selection are told of each change. The destructor first removes the toolbar representations and
 * then empties the list of headers.
 */
#include "standalone/frame/ActiveWorkshop.h"

#include "host/frame/ApplicationFrame.h"
#include "standalone/command/Engine.h"

namespace {

constexpr const char* kFactoryInterface = "ZAXISkuWorkshopFactory";
constexpr const char* kWorkshopName = "TQ5WKS";

// Selecting is what the pointer does while no command runs.
class SelectHeader : public ZAXCommandHeader {
 public:
  SelectHeader() : ZAXCommandHeader("SelectHeader") {}

  void Press() override { Engine::Get().Escape(); }
};

ZAXIWorkshop_var CreateWorkshop() {
  // The cast gives null for a missing extension as well as for one of another type, and both end
  // in the same error.
  auto* factory = dynamic_cast<ZAXIGenericFactory*>(ZAXApplicationFrame::GetFrame()->QueryInterface(kFactoryInterface));
  if (!factory || !factory->IsWorkshopName(kWorkshopName)) throw ZAXError("the library has no sketcher workshop");
  return factory->CreateWorkshopInterface(ZAXIWorkshop::ClassName()).As<ZAXIWorkshop>();
}

}  // namespace

ActiveWorkshop::ActiveWorkshop(ZAXCSO& selection) : _workshop(CreateWorkshop()) {
  ZAXCommandHeader::Create<SelectHeader>();
  _workshop->CreateCommands();
  _layout = _workshop->CreateWorkshop();
  CreateToolbarReps(*_layout);

  std::vector<Handle<ZAXCommandHeaderWithCSO>> followers;
  for (auto* header : ZAXCommandHeader::GetHeaderList()) {
    if (auto follower = Query<ZAXCommandHeaderWithCSO>(header)) followers.push_back(std::move(follower));
  }
  // The handles are captured by value, so the followers outlive the emptied header list until the
  // subscription goes.
  const auto tellFollowers = [followers, &selection] {
    for (const auto& follower : followers) follower->OnSelectionChange(selection);
  };
  // The first call shows the followers the selection as it is now; later ones come only with a
  // change.
  tellFollowers();
  _selectionChange = selection.changed.Subscribe(tellFollowers);
}

ActiveWorkshop::~ActiveWorkshop() {
  for (const auto& header : _inToolbars) header->DestroyToolbarRep();
  ZAXCommandHeader::EmptyHeaderList();
}

void ActiveWorkshop::CreateToolbarReps(const ZAXCmdContainer& container) {
  for (const auto& access : container.GetChildren()) {
    if (const auto group = access.As<ZAXCmdContainer>()) CreateToolbarReps(*group);
    const auto starter = access.As<ZAXCmdStarter>();
    if (auto* header = starter ? ZAXCommandHeader::GetHeaderFromList(starter->GetCommand()) : nullptr) {
      header->CreateToolbarRep();
      _inToolbars.push_back(header);
    }
  }
}
