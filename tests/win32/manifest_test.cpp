// The manifest built into the program (and into this test, from the same resource script), as
// Windows reads it when starting the program.
#include "build_values.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

// Copies the manifest out of the running executable's own resources, which a null module handle
// stands for; the result is empty when there is none.
std::string ownManifest() {
    HRSRC resource = FindResourceW(nullptr, CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST);
    if (!resource)
        return {};
    // The resource is raw bytes with no promised terminating null, so the string takes its length
    // from SizeofResource.
    const auto* text = static_cast<const char*>(LockResource(LoadResource(nullptr, resource)));
    return std::string(text, SizeofResource(nullptr, resource));
}

TEST(Manifest, AsksForTheRightsOfTheUserWhoStartsIt) {
    const std::string manifest = ownManifest();
    ASSERT_FALSE(manifest.empty());
    const auto trust = manifest.find("<trustInfo xmlns=\"urn:schemas-microsoft-com:asm.v3\">");
    const auto level =
        manifest.find("<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>");
    const auto trustEnd = manifest.find("</trustInfo>");
    ASSERT_NE(trust, std::string::npos);
    ASSERT_NE(level, std::string::npos);
    // Rising positions show that the level stands inside the trustInfo element and so takes its
    // namespace.
    EXPECT_LT(trust, level);
    EXPECT_LT(level, trustEnd);
}

TEST(Manifest, NamesTheProgramsOwnVersion) {
    // Windows wants four parts in a manifest's version: a build version of 1.2.3 is looked for as
    // 1.2.3.0.
    const std::string identity = "name=\"Tavrin.Einheitenumrechner\" version=\"" +
                                 std::string(tavrin::build::version) + ".0\"";
    EXPECT_NE(ownManifest().find(identity), std::string::npos) << ownManifest();
}

} // namespace
