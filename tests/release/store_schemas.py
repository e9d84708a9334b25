"""The winget and Scoop store rules for the manifests tools/release writes: each manifest's
fields with their types, lengths, patterns and values, as in the stores' schemas (winget's
manifest schemas 1.12.0, Scoop's app manifest schema), plus what their moderators ask beyond
those. The stores' validators do not run here; these tables are this project's own reading.

    problems = winget_problems({"version": ..., "installer": ..., "defaultLocale": ...,
                                "locale.en-US": ...})
    problems = scoop_problems(manifest)

Each returns a list of texts, one per field that breaks a rule; empty if none does.
"""

import datetime
import re
import urllib.parse
from dataclasses import dataclass

WINGET_MANIFEST_VERSION = "1.12.0"

# The schemas' patterns.
IDENTIFIER = r'^[^\.\s\\/:\*\?"<>\|\x01-\x1f]{1,32}(\.[^\.\s\\/:\*\?"<>\|\x01-\x1f]{1,32}){1,7}$'
VERSION = r'^[^\\/:\*\?"<>\|\x01-\x1f]+$'
LOCALE = r"^([a-zA-Z]{2,3}|[iI]-[a-zA-Z]+|[xX]-[a-zA-Z]{1,8})(-[a-zA-Z]{1,8})*$"
_PART = r"(0|[1-9][0-9]{0,3}|[1-5][0-9]{4}|6[0-4][0-9]{3}|65[0-4][0-9]{2}|655[0-2][0-9]|6553[0-5])"
MANIFEST_VERSION = rf"^{_PART}(\.{_PART}){{2}}$"
OS_VERSION = rf"^{_PART}(\.{_PART}){{0,3}}$"
URL = r"^([Hh][Tt][Tt][Pp][Ss]?)://.+$"
SHA256 = r"^[A-Fa-f0-9]{64}$"
SCOOP_VERSION = r"^[\w\-.+_]+$"
SCOOP_HASH = (r"^([a-fA-F0-9]{64}|(sha1|sha256|sha512|md5):([a-fA-F0-9]{32}|[a-fA-F0-9]{40}|"
              r"[a-fA-F0-9]{64}|[a-fA-F0-9]{128}))$")


@dataclass
class Rule:
    """What a field's value must be. kind: str, int, bool, list, dict, date, uri (a string
    that is an absolute URI), regex (a string that is a regular expression); or a tuple of
    these, any of which will do."""
    kind: object
    required: bool = False
    pattern: str = None
    not_pattern: str = None
    lengths: tuple = None  # (least, most) characters
    items: object = None  # the Rule of each item of a list
    item_counts: tuple = None  # (least, most) items
    unique: bool = False
    choices: tuple = None
    const: object = None
    fields: dict = None  # the Rules of a dict's fields
    closed: bool = False  # a dict allowing no other fields
    forbidden_values: tuple = ()
    least: int = None
    most: int = None


def url(**more):
    return Rule(str, pattern=URL, lengths=(0, 2048), **more)


def text(least, most, **more):
    return Rule(str, lengths=(least, most), **more)


def manifest_header(kind):
    return {
        "PackageIdentifier": Rule(str, required=True, pattern=IDENTIFIER, lengths=(1, 128)),
        "PackageVersion": Rule(str, required=True, pattern=VERSION, lengths=(1, 128)),
        "ManifestType": Rule(str, required=True, const=kind),
        "ManifestVersion": Rule(str, required=True, pattern=MANIFEST_VERSION),
    }


def locale_fields(kind, default):
    """The fields of a locale manifest; the default one requires more of them."""
    fields = manifest_header(kind) | {
        "PackageLocale": Rule(str, required=True, pattern=LOCALE, lengths=(1, 20)),
        "Publisher": text(2, 256, required=default),
        "PublisherUrl": url(),
        "PublisherSupportUrl": url(),
        "PrivacyUrl": url(),
        "Author": text(2, 256),
        "PackageName": text(2, 256, required=default),
        "PackageUrl": url(),
        "License": text(3, 512, required=default),
        "LicenseUrl": url(),
        "Copyright": text(3, 512),
        "CopyrightUrl": url(),
        "ShortDescription": text(3, 256, required=default),
        "Description": text(3, 10000),
        "Tags": Rule(list, items=text(1, 40), item_counts=(0, 16), unique=True),
        "ReleaseNotes": text(1, 10000),
        "ReleaseNotesUrl": url(),
        "PurchaseUrl": url(),
        "InstallationNotes": text(1, 10000),
    }
    if default:
        fields["Moniker"] = text(1, 40)
    return fields


RETURN_RESPONSES = ("packageInUse", "packageInUseByApplication", "installInProgress",
                    "fileInUse", "missingDependency", "diskFull", "insufficientMemory",
                    "invalidParameter", "noNetwork", "contactSupport", "rebootRequiredToFinish",
                    "rebootRequiredForInstall", "rebootInitiated", "cancelledByUser",
                    "alreadyInstalled", "downgrade", "blockedByPolicy", "systemNotSupported",
                    "custom")
INSTALLER_TYPES = ("msix", "msi", "appx", "exe", "zip", "inno", "nullsoft", "wix", "burn", "pwa",
                   "portable", "font")
SWITCH = text(1, 512)
# An installer's fields, at the top of the manifest or per installer.
INSTALLER_FIELDS = {
    "InstallerLocale": Rule(str, pattern=LOCALE, lengths=(0, 20)),
    "MinimumOSVersion": Rule(str, pattern=OS_VERSION),
    "InstallerType": Rule(str, choices=INSTALLER_TYPES),
    "Scope": Rule(str, choices=("user", "machine")),
    "InstallModes": Rule(list, items=Rule(str, choices=("interactive", "silent",
                                                         "silentWithProgress")),
                         item_counts=(0, 3), unique=True),
    "InstallerSwitches": Rule(dict, closed=True, fields={
        name: SWITCH for name in ("Silent", "SilentWithProgress", "Interactive",
                                  "InstallLocation", "Log", "Upgrade", "Repair")} | {
        "Custom": text(1, 2048)}),
    "ExpectedReturnCodes": Rule(list, item_counts=(0, 128), items=Rule(dict, fields={
        "InstallerReturnCode": Rule(int, required=True, forbidden_values=(0,),
                                    least=-2147483648, most=4294967295),
        "ReturnResponse": Rule(str, required=True, choices=RETURN_RESPONSES),
        "ReturnResponseUrl": url()})),
    "UpgradeBehavior": Rule(str, choices=("install", "uninstallPrevious", "deny")),
    "ProductCode": text(1, 255),
    "ReleaseDate": Rule((datetime.date, str), pattern=r"^\d{4}-\d{2}-\d{2}$"),  # YAML makes a date
}
WINGET_RULES = {
    "version": manifest_header("version") | {
        "DefaultLocale": Rule(str, required=True, pattern=LOCALE, lengths=(1, 20))},
    "installer": manifest_header("installer") | INSTALLER_FIELDS | {
        "Installers": Rule(list, required=True, item_counts=(1, 1024), items=Rule(
            dict, fields=INSTALLER_FIELDS | {
                "Architecture": Rule(str, required=True,
                                     choices=("x86", "x64", "arm", "arm64", "neutral")),
                "InstallerUrl": url(required=True),
                "InstallerSha256": Rule(str, required=True, pattern=SHA256)}))},
    "defaultLocale": locale_fields("defaultLocale", default=True),
    "locale": locale_fields("locale", default=False),
}
# What winget's moderators ask beyond the schemas: English texts next to the default locale's,
# and each locale with its licence URL and release notes.
WINGET_LOCALE_FIELDS_ASKED = ("LicenseUrl", "ReleaseNotes")

# Scoop's schema: a string or a list of strings, and a URI.
STRINGS = Rule((str, list), items=Rule(str), item_counts=(1, None))
URI = Rule("uri")
HASH_EXTRACTION = Rule(dict, closed=True, fields={
    "find": Rule("regex"), "regex": Rule("regex"), "jp": Rule(str, pattern=r"^\$[.[].*$"),
    "jsonpath": Rule(str, pattern=r"^\$[.[].*$"), "xpath": Rule(str),
    "mode": Rule(str, choices=("download", "extract", "json", "xpath", "rdf", "metalink",
                               "fosshub", "sourceforge")),
    "type": Rule(str, choices=("md5", "sha1", "sha256", "sha512")), "url": Rule(str)})
CHECKVER = Rule((str, dict), closed=True, fields={
    "github": URI, "re": Rule("regex"), "regex": Rule("regex"), "url": URI,
    "jp": Rule(str, pattern=r"^\$[.[].*$"), "jsonpath": Rule(str, pattern=r"^\$[.[].*$"),
    "xpath": Rule(str), "reverse": Rule(bool), "replace": Rule(str), "useragent": Rule(str)})
SCOOP_ARCHITECTURE = Rule(dict, closed=True, fields={
    "bin": Rule((str, list)), "checkver": CHECKVER, "extract_dir": STRINGS,
    "hash": Rule((str, list), pattern=SCOOP_HASH, items=Rule(str, pattern=SCOOP_HASH)),
    "installer": Rule(dict), "msi": STRINGS, "post_install": STRINGS, "pre_install": STRINGS,
    "shortcuts": Rule(list, item_counts=(1, None),
                      items=Rule(list, items=Rule(str), item_counts=(2, 4))),
    "uninstaller": Rule(dict),
    "url": Rule(("uri", list), not_pattern=r"\$", items=Rule("uri", not_pattern=r"\$"))})
AUTOUPDATE_ARCHITECTURE = Rule(dict, closed=True, fields={
    "extract_dir": Rule(str), "url": URI, "hash": HASH_EXTRACTION})
SCOOP_RULES = {
    "##": STRINGS, "architecture": Rule(dict, closed=True, fields={
        "32bit": SCOOP_ARCHITECTURE, "64bit": SCOOP_ARCHITECTURE}),
    "autoupdate": Rule(dict, closed=True, fields={
        "architecture": Rule(dict, closed=True, fields={
            "32bit": AUTOUPDATE_ARCHITECTURE, "64bit": AUTOUPDATE_ARCHITECTURE}),
        "extract_dir": Rule(str), "hash": HASH_EXTRACTION, "note": STRINGS, "url": URI}),
    "bin": Rule((str, list)), "persist": Rule((str, list)), "checkver": CHECKVER,
    "depends": STRINGS, "description": Rule(str), "env_add_path": STRINGS,
    "env_set": Rule(dict), "extract_dir": STRINGS, "extract_to": STRINGS,
    "hash": SCOOP_ARCHITECTURE.fields["hash"], "homepage": URI, "innosetup": Rule(bool),
    "installer": Rule(dict), "license": Rule((str, dict)), "msi": STRINGS, "notes": STRINGS,
    "post_install": STRINGS, "pre_install": STRINGS, "psmodule": Rule(dict),
    "shortcuts": SCOOP_ARCHITECTURE.fields["shortcuts"], "suggest": Rule(dict),
    "uninstaller": Rule(dict), "url": SCOOP_ARCHITECTURE.fields["url"],
    "version": Rule(str, required=True, pattern=SCOOP_VERSION),
}


def is_uri(value):
    parts = urllib.parse.urlsplit(value)
    return (re.match(r"^[A-Za-z][A-Za-z0-9+.-]*$", parts.scheme or "") is not None
            and re.search(r"[\s\x00-\x1f<>\"{}|\\^`]", value) is None)


def is_regex(value):
    try:
        re.compile(value)
    except re.error:
        return False
    return True


def fits_kind(value, kind):
    if kind == "uri":
        return isinstance(value, str) and is_uri(value)
    if kind == "regex":
        return isinstance(value, str) and is_regex(value)
    if kind is int:
        return isinstance(value, int) and not isinstance(value, bool)
    return isinstance(value, kind)


def problems_of(value, rule, where):
    """The rules value breaks, each as a text naming where it is."""
    kinds = rule.kind if isinstance(rule.kind, tuple) else (rule.kind,)
    if not any(fits_kind(value, kind) for kind in kinds):
        return [f"{where} is {value!r}, not of the kind {rule.kind}"]
    found = []
    if isinstance(value, (str, datetime.date)):
        string = str(value)
        if rule.pattern and not re.search(rule.pattern, string):
            found.append(f"{where} {string!r} does not match {rule.pattern}")
        if rule.not_pattern and re.search(rule.not_pattern, string):
            found.append(f"{where} {string!r} must not match {rule.not_pattern}")
        if rule.lengths and not rule.lengths[0] <= len(string) <= rule.lengths[1]:
            found.append(f"{where} has {len(string)} characters, not {rule.lengths[0]} to "
                         f"{rule.lengths[1]}")
    if rule.choices is not None and value not in rule.choices:
        found.append(f"{where} is {value!r}, none of {rule.choices}")
    if rule.const is not None and value != rule.const:
        found.append(f"{where} is {value!r}, not {rule.const!r}")
    if value in rule.forbidden_values:
        found.append(f"{where} must not be {value!r}")
    if rule.least is not None and isinstance(value, int) and not rule.least <= value <= rule.most:
        found.append(f"{where} is {value}, not {rule.least} to {rule.most}")
    if isinstance(value, list):
        if rule.item_counts:
            least, most = rule.item_counts
            if len(value) < least or (most is not None and len(value) > most):
                found.append(f"{where} has {len(value)} items, not {least} to {most}")
        if rule.unique and len({repr(item) for item in value}) != len(value):
            found.append(f"{where} has an item twice")
        if rule.items:
            for index, item in enumerate(value):
                found += problems_of(item, rule.items, f"{where}[{index}]")
    if isinstance(value, dict) and rule.fields is not None:
        found += fields_problems(value, rule.fields, where, rule.closed)
    return found


def fields_problems(manifest, rules, where, closed=True):
    found = []
    for name, rule in rules.items():
        if name in manifest:
            found += problems_of(manifest[name], rule, f"{where}: {name}")
        elif rule.required:
            found.append(f"{where} has no {name}")
    if closed:
        found += [f"{where} has {name}, which is no field of its schema"
                  for name in manifest if name not in rules]
    return found


def winget_problems(manifests):
    """manifests: by kind ("version", "installer", "defaultLocale", "locale.<locale>"), each as
    YAML reads it."""
    found = []
    for kind, manifest in manifests.items():
        rules = WINGET_RULES["locale" if kind.startswith("locale.") else kind]
        found += fields_problems(manifest, rules, f"winget's {kind} manifest")
        if manifest.get("ManifestVersion") != WINGET_MANIFEST_VERSION:
            found.append(f"winget's {kind} manifest is of version "
                         f"{manifest.get('ManifestVersion')!r}, not {WINGET_MANIFEST_VERSION}")
        if kind == "defaultLocale" or kind.startswith("locale."):
            found += [f"winget's {kind} manifest has no {name}"
                      for name in WINGET_LOCALE_FIELDS_ASKED if name not in manifest]
    for kind in ("version", "installer", "defaultLocale", "locale.en-US"):
        if kind not in manifests:
            found.append(f"winget has no {kind} manifest")
    default = manifests.get("version", {}).get("DefaultLocale")
    if default != manifests.get("defaultLocale", {}).get("PackageLocale"):
        found.append(f"winget's DefaultLocale {default!r} is not the default locale manifest's")
    for kind, manifest in manifests.items():
        if kind.startswith("locale.") and manifest.get("PackageLocale") != kind[7:]:
            found.append(f"winget's {kind} manifest is of {manifest.get('PackageLocale')!r}")
    return found


def scoop_problems(manifest):
    found = fields_problems(manifest, SCOOP_RULES, "Scoop's manifest")
    # What Scoop's moderators ask: the manifest can find and describe its next version.
    for name in ("checkver", "autoupdate"):
        if name not in manifest:
            found.append(f"Scoop's manifest has no {name}")
    autoupdate = manifest.get("autoupdate", {})
    for arch, download in manifest.get("architecture", {}).items():
        update = autoupdate.get("architecture", {}).get(arch, {})
        address = update.get("url", autoupdate.get("url", ""))
        if "$version" not in address:
            found.append(f"Scoop's autoupdate of {arch} downloads {address!r}, no $version")
    return found
