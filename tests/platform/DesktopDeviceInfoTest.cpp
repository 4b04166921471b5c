// Desktop device information: real texts from the host, and the model read from a DMI folder.
#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <string>

#include "platform/ScratchDir.h"
#include "platform/desktop/DesktopDeviceInfo.h"

namespace tv {
namespace {

TEST(DesktopDeviceInfo, DescribesTheHostAndTheBuildsVersion) {
    const DesktopDeviceInfo info;
    utsname host{};
    ASSERT_EQ(uname(&host), 0);
    EXPECT_FALSE(info.DeviceName().empty());
    EXPECT_FALSE(info.DeviceModel().empty());
    EXPECT_EQ(info.OperatingSystem().rfind(std::string(host.sysname) + " " + host.release, 0), 0u)
        << info.OperatingSystem();
    // Not the definition the code itself returns: that comparison could never fail.
    EXPECT_EQ(info.AppVersion(), TILVANE_PROJECT_VERSION);
}

TEST(DesktopDeviceInfo, ModelIsVendorAndProductFromDmiTrimmedOrDesktop) {
    struct Case {
        const char* vendor;   // nullptr: no such file
        const char* product;  // nullptr: no such file
        const char* model;
    };
    const Case cases[] = {
        {"LENOVO\n", "20XW0055GE\n", "LENOVO 20XW0055GE"},
        {"  Framework \n", nullptr, "Framework"},
        {nullptr, "Laptop 13\n", "Laptop 13"},
        {"\n", "  \n", "Desktop"},
        {nullptr, nullptr, "Desktop"},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps a file written by an earlier case from being read in a
        // later one. A null entry writes nothing, so a missing file is tested apart from a file
        // holding only blanks; both count as no value.
        test::ScratchDir dmi;
        if (c.vendor) test::ScratchDir::Write(dmi.File("sys_vendor"), c.vendor);
        if (c.product) test::ScratchDir::Write(dmi.File("product_name"), c.product);
        EXPECT_EQ(DesktopDeviceInfo::ModelFromDmi(dmi.Path()), c.model);
    }
    EXPECT_EQ(DesktopDeviceInfo::ModelFromDmi("/no/such/folder"), "Desktop");
}

}  // namespace
}  // namespace tv
