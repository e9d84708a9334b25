#!/usr/bin/python3
"""Checks that store_schemas.py finds each kind of fault the stores' schemas refuse, in
manifests like those tools/release writes, and passes the unchanged manifests."""

import copy
import datetime
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import store_schemas  # noqa: E402

HEADER = {"PackageIdentifier": "Tavrin.Einheitenumrechner", "PackageVersion": "1.2.3",
          "ManifestVersion": "1.12.0"}
LOCALE = HEADER | {"Publisher": "Tavrin", "PackageName": "Tavrin Einheitenumrechner",
                   "License": "MIT", "LicenseUrl": "https://spdx.org/licenses/MIT.html",
                   "ShortDescription": "Einheitenumrechner", "ReleaseNotes": "Erste Ausgabe",
                   "Tags": ["einheiten", "umrechner"]}
WINGET = {
    "version": HEADER | {"DefaultLocale": "de-DE", "ManifestType": "version"},
    "installer": HEADER | {
        "InstallerType": "nullsoft", "Scope": "user", "MinimumOSVersion": "10.0.0.0",
        "InstallModes": ["interactive", "silent"],
        "InstallerSwitches": {"Silent": "/S", "SilentWithProgress": "/S"},
        "ExpectedReturnCodes": [{"InstallerReturnCode": 2, "ReturnResponse": "packageInUse"}],
        "ReleaseDate": datetime.date(2026, 12, 22), "ProductCode": "org.example.app",
        "Installers": [{"Architecture": "x64", "InstallerUrl": "https://example.org/setup.exe",
                        "InstallerSha256": "A" * 64}],
        "ManifestType": "installer"},
    "defaultLocale": LOCALE | {"PackageLocale": "de-DE", "Moniker": "einheitenumrechner",
                               "ManifestType": "defaultLocale"},
    "locale.en-US": LOCALE | {"PackageLocale": "en-US", "ManifestType": "locale"},
}
SCOOP = {
    "version": "1.2.3", "description": "Einheitenumrechner", "homepage": "https://example.org",
    "license": "MIT",
    "architecture": {"64bit": {"url": "https://example.org/dl/app-1.2.3-win64.zip",
                               "hash": "a" * 64, "extract_dir": "app-1.2.3-win64"}},
    "bin": "app.exe", "shortcuts": [["app.exe", "App"]],
    "checkver": {"url": "https://example.org/dl/", "regex": r"app-([\d.]+)-win64\.zip"},
    "autoupdate": {"architecture": {"64bit": {
        "url": "https://example.org/dl/app-$version-win64.zip",
        "extract_dir": "app-$version-win64",
        "hash": {"url": "$baseurl/SHA256SUMS", "regex": r"$sha256\s+$basename"}}}},
}


def setting(path, value):
    """A change of a manifest: the field at path (keys and indexes) set to value, or removed
    where value is REMOVE."""
    def change(manifest):
        *parents, last = path
        for key in parents:
            manifest = manifest[key]
        if value is REMOVE:
            del manifest[last]
        else:
            manifest[last] = value
    return change


REMOVE = object()

# A fault, the manifest it is made in, and a word the reported problem must contain.
WINGET_FAULTS = [
    ("a required field missing", "defaultLocale", setting(["ShortDescription"], REMOVE),
     "has no ShortDescription"),
    ("an identifier of one part", "version", setting(["PackageIdentifier"], "Tavrin"),
     "PackageIdentifier"),
    ("a version with a slash", "installer", setting(["PackageVersion"], "1/2"), "PackageVersion"),
    ("a locale that is none", "locale.en-US", setting(["PackageLocale"], "english"),
     "PackageLocale"),
    ("an older manifest version", "installer", setting(["ManifestVersion"], "1.6.0"),
     "not 1.12.0"),
    ("a manifest version that is none", "version", setting(["ManifestVersion"], "1.12"),
     "ManifestVersion"),
    ("the wrong manifest type", "locale.en-US", setting(["ManifestType"], "defaultLocale"),
     "ManifestType"),
    ("a short description too short", "defaultLocale", setting(["ShortDescription"], "ab"),
     "characters"),
    ("a licence address without http", "defaultLocale", setting(["LicenseUrl"], "spdx.org/MIT"),
     "LicenseUrl"),
    ("release notes missing", "locale.en-US", setting(["ReleaseNotes"], REMOVE),
     "has no ReleaseNotes"),
    ("a licence address missing", "defaultLocale", setting(["LicenseUrl"], REMOVE),
     "has no LicenseUrl"),
    ("a tag twice", "defaultLocale", setting(["Tags"], ["a1", "a1"]), "twice"),
    ("a tag too long", "defaultLocale", setting(["Tags", 0], "x" * 41), "Tags[0]"),
    ("a moniker in a locale manifest", "locale.en-US", setting(["Moniker"], "x1"),
     "no field of its schema"),
    ("a field misspelt", "defaultLocale", setting(["LicenceUrl"], "https://x.org"),
     "LicenceUrl"),
    ("a hash of lower length", "installer", setting(["Installers", 0, "InstallerSha256"], "AB"),
     "InstallerSha256"),
    ("an installer without its address", "installer",
     setting(["Installers", 0, "InstallerUrl"], REMOVE), "has no InstallerUrl"),
    ("no installer", "installer", setting(["Installers"], []), "items"),
    ("an unknown architecture", "installer", setting(["Installers", 0, "Architecture"], "amd64"),
     "Architecture"),
    ("an unknown installer type", "installer", setting(["InstallerType"], "nsis"),
     "InstallerType"),
    ("a return code of 0", "installer",
     setting(["ExpectedReturnCodes", 0, "InstallerReturnCode"], 0), "must not be 0"),
    ("a return code as text", "installer",
     setting(["ExpectedReturnCodes", 0, "InstallerReturnCode"], "2"), "kind"),
    ("an unknown return response", "installer",
     setting(["ExpectedReturnCodes", 0, "ReturnResponse"], "inUse"), "ReturnResponse"),
    ("an unknown switch", "installer", setting(["InstallerSwitches", "Quiet"], "/S"), "Quiet"),
    ("an empty switch", "installer", setting(["InstallerSwitches", "Silent"], ""), "characters"),
    ("a release date that is none", "installer", setting(["ReleaseDate"], "22.12.2026"),
     "ReleaseDate"),
    ("another default locale", "version", setting(["DefaultLocale"], "en-US"), "DefaultLocale"),
    ("the English texts missing", None, lambda manifests: manifests.pop("locale.en-US"),
     "no locale.en-US manifest"),
]
SCOOP_FAULTS = [
    ("no version", setting(["version"], REMOVE), "has no version"),
    ("a version with a space", setting(["version"], "1.2 beta"), "version"),
    ("a field that is none of Scoop's", setting(["homepage_url"], "https://x.org"),
     "homepage_url"),
    ("a download address with $", setting(["architecture", "64bit", "url"],
                                          "https://x.org/$version.zip"), "must not match"),
    ("a hash that is none", setting(["architecture", "64bit", "hash"], "abc"), "hash"),
    ("a shortcut without its name", setting(["shortcuts"], [["app.exe"]]), "items"),
    ("no checkver", setting(["checkver"], REMOVE), "has no checkver"),
    ("no autoupdate", setting(["autoupdate"], REMOVE), "has no autoupdate"),
    ("a checkver regex that is none", setting(["checkver", "regex"], "app-([\\d.]+"), "regex"),
    ("a checkver field that is none", setting(["checkver", "pattern"], "x"), "pattern"),
    ("an autoupdate without $version",
     setting(["autoupdate", "architecture", "64bit", "url"], "https://x.org/app.zip"),
     "no $version"),
    ("an autoupdate hash field that is none",
     setting(["autoupdate", "architecture", "64bit", "hash", "file"], "SHA256SUMS"), "file"),
    ("an autoupdate address that is none",
     setting(["autoupdate", "architecture", "64bit", "url"], "app $version.zip"), "kind"),
]


class StoreSchemasTest(unittest.TestCase):
    def test_the_manifests_as_written_pass(self):
        self.assertEqual(store_schemas.winget_problems(copy.deepcopy(WINGET)), [])
        self.assertEqual(store_schemas.scoop_problems(copy.deepcopy(SCOOP)), [])

    def test_each_fault_of_a_winget_manifest_is_found(self):
        for name, kind, change, word in WINGET_FAULTS:
            with self.subTest(name):
                manifests = copy.deepcopy(WINGET)
                change(manifests if kind is None else manifests[kind])
                problems = store_schemas.winget_problems(manifests)
                self.assertTrue(any(word in problem for problem in problems), problems)

    def test_each_fault_of_the_scoop_manifest_is_found(self):
        for name, change, word in SCOOP_FAULTS:
            with self.subTest(name):
                manifest = copy.deepcopy(SCOOP)
                change(manifest)
                problems = store_schemas.scoop_problems(manifest)
                self.assertTrue(any(word in problem for problem in problems), problems)


if __name__ == "__main__":
    unittest.main()
