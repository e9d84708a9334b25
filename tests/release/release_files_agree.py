#!/usr/bin/python3
"""Checks that a release's files (tools/release) agree with one another:
- every version in the packages and channel files is the one in the tarball's VERSION, and
  every date is NEWS.md's;
- the winget and Scoop manifests follow their stores' schemas (store_schemas.py) and name the
  release files by their true SHA-256, with the installer's actual switches and uninstall key
  and the ZIP's actual folder and program. The stores' own validators do not run here.

    release_files_agree.py RELEASE_FOLDER NSIS_SCRIPT

NSIS_SCRIPT is the script that cpack compiled into the installer (project.nsi). Prints what it
checked, or each disagreement and then exits with status 1.
"""

import email.utils
import gzip
import hashlib
import io
import json
import re
import struct
import subprocess
import sys
import tarfile
import xml.etree.ElementTree as ElementTree
import zipfile
from pathlib import Path

import yaml

import store_schemas

NAME = "tavrin-einheitenumrechner"
WINGET_ID = "Tavrin.Einheitenumrechner"

failures = []


def check(condition, text):
    if not condition:
        failures.append(text)
    return condition


def sha256(path):
    return hashlib.sha256(path.read_bytes()).hexdigest()


def changelog_notes(text):
    """The items of a Debian changelog's newest entry, each on one line."""
    entry = text.split("\n -- ", 1)[0]
    return [" ".join(item.split()) for item in re.findall(r"^  \* (.*(?:\n    .*)*)", entry,
                                                            re.MULTILINE)]


def changelog_entry(text):
    """The version and the day (YYYY-MM-DD, the author's) of a Debian changelog's newest
    entry."""
    header = re.match(r"[^ ]+ \(([^)]+)\)", text)
    trailer = re.search(r"^ -- .*?  (.+)$", text, re.MULTILINE)
    if not header or not trailer:
        return None, None
    return header.group(1), email.utils.parsedate_to_datetime(trailer.group(1)).date().isoformat()


def rsrc_section(data):
    """The bytes of a PE file's resource section, or None."""
    if data[:2] != b"MZ":
        return None
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        return None
    sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
    table = pe + 24 + optional_size
    for index in range(sections):
        entry = table + 40 * index
        name = data[entry:entry + 8].rstrip(b"\0")
        raw_size, raw_offset = struct.unpack_from("<II", data, entry + 16)
        if name == b".rsrc":
            return data[raw_offset:raw_offset + raw_size]
    return None


def version_resource(data):
    """The versions of a PE file's version information: the fixed FILEVERSION and
    PRODUCTVERSION as tuples, and the strings FileVersion and ProductVersion; None where it
    has none."""
    resources = rsrc_section(data)
    if resources is None:
        return None
    fixed = resources.find(struct.pack("<I", 0xFEEF04BD))
    if fixed < 0:
        return None
    file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<4I", resources, fixed + 8)

    def parts(ms, ls):
        return (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)

    def string(key):
        at = resources.find((key + "\0").encode("utf-16-le"))
        if at < 0:
            return None
        at += 2 * (len(key) + 1)
        at += (-at) % 4  # the value is aligned to four bytes
        end = at
        while resources[end:end + 2] != b"\0\0":
            end += 2
        return resources[at:end].decode("utf-16-le")

    return {
        "FILEVERSION": parts(file_ms, file_ls),
        "PRODUCTVERSION": parts(product_ms, product_ls),
        "FileVersion": string("FileVersion"),
        "ProductVersion": string("ProductVersion"),
    }


def check_version_resource(name, data, version):
    resource = version_resource(data)
    if not check(resource is not None, f"{name} has no version information"):
        return
    numbers = tuple(int(part) for part in version.split(".")) + (0,)
    for key in ("FILEVERSION", "PRODUCTVERSION"):
        check(resource[key] == numbers, f"{name}'s {key} is {resource[key]}, not {numbers}")
    for key in ("FileVersion", "ProductVersion"):
        check(resource[key] == version, f"{name}'s {key} is {resource[key]!r}, not {version}")


def main():
    release = Path(sys.argv[1])
    nsis_script = Path(sys.argv[2]).read_text(encoding="utf-8")

    # The tarball: one top folder, named with the version in its VERSION.
    tarballs = sorted(release.glob(f"{NAME}-*.tar.gz"))
    if not check(len(tarballs) == 1, f"not one tarball in {release}: {tarballs}"):
        return
    tarball = tarballs[0]
    with tarfile.open(tarball) as archive:
        tops = {member.name.split("/")[0] for member in archive.getmembers()}
        top = tops.pop() if len(tops) == 1 else None
        check(top is not None, f"{tarball.name} has more than one top folder: {tops}")
        version = archive.extractfile(f"{top}/VERSION").read().decode().strip()
        news = archive.extractfile(f"{top}/NEWS.md").read().decode()
    # The release date is that of NEWS.md's newest section, which names the version.
    newest = re.search(r"^## (\S+) \((\d{4}-\d\d-\d\d)\)$", news, re.MULTILINE)
    news_version, release_day = newest.groups() if newest else (None, None)
    check(news_version == version, f"NEWS.md's newest section is {news_version}, not {version}")
    base = f"{NAME}-{version}"
    check(tarball.name == f"{base}.tar.gz", f"the tarball of {version} is {tarball.name}")
    check(top == base, f"the tarball's folder is {top}, not {base}")

    files = {
        "tarball": release / f"{base}.tar.gz",
        "deb": release / f"{NAME}_{version}_amd64.deb",
        "setup": release / f"{base}-win64-setup.exe",
        "zip": release / f"{base}-win64.zip",
    }
    for path in files.values():
        check(path.is_file(), f"no {path.name} in {release}")
    if failures:
        return
    hashes = {kind: sha256(path) for kind, path in files.items()}

    # SHA256SUMS lists each of them, and only them, with its hash.
    sums = {}
    for line in (release / "SHA256SUMS").read_text().splitlines():
        digest, name = line.split("  ", 1)
        sums[name] = digest
    check(sums == {files[kind].name: hashes[kind] for kind in files},
          f"SHA256SUMS says {sums}")

    # The Debian package: its version, its changelog's and its metainfo's release.
    deb = files["deb"]
    deb_version = subprocess.run(["dpkg-deb", "--field", deb, "Version"], check=True,
                                 capture_output=True, text=True).stdout.strip()
    check(deb_version == version, f"the Debian package's version is {deb_version}")
    tree = subprocess.run(["dpkg-deb", "--fsys-tarfile", deb], check=True,
                          capture_output=True).stdout
    with tarfile.open(fileobj=io.BytesIO(tree)) as archive:
        names = archive.getnames()
        packaged_changelog = gzip.decompress(archive.extractfile(
            f"./usr/share/doc/{NAME}/changelog.gz").read()).decode()
        metainfo_name = next(name for name in names if name.endswith(".metainfo.xml"))
        metainfo = ElementTree.fromstring(archive.extractfile(metainfo_name).read())
    entry_version, entry_day = changelog_entry(packaged_changelog)
    check(entry_version == version, f"the packaged changelog's newest entry is {entry_version}")
    check(entry_day == release_day, f"the packaged changelog's newest entry is of {entry_day}")
    newest = metainfo.find("releases/release")
    check(newest is not None and newest.get("version") == version,
          f"the metainfo's newest release is {newest.attrib if newest is not None else None}")
    check(newest is not None and newest.get("date") == release_day,
          f"the metainfo's newest release is not of {release_day}")
    license_id = metainfo.findtext("project_license")
    homepage = metainfo.findtext("url[@type='homepage']")

    # The version information of the Windows program and of the installer; the version and
    # uninstall key the installer script was compiled with.
    with zipfile.ZipFile(files["zip"]) as archive:
        entries = archive.namelist()
        program = next((name for name in entries if name.endswith("/einheitenumrechner.exe")),
                       None)
        if check(program is not None, "the ZIP holds no einheitenumrechner.exe"):
            check_version_resource("the ZIP's einheitenumrechner.exe", archive.read(program),
                                   version)
    check_version_resource(files["setup"].name, files["setup"].read_bytes(), version)
    nsis_version = re.search(r'^!define VERSION "([^"]*)"', nsis_script, re.MULTILINE)
    check(nsis_version and nsis_version.group(1) == version,
          f"the installer's script has the version {nsis_version and nsis_version.group(1)}")
    uninstall_key = re.search(r'^!define UNINSTALL_KEY ".*\\Uninstall\\([^"\\]+)"', nsis_script,
                              re.MULTILINE)
    if not check(uninstall_key, "the installer's script names no uninstall key"):
        return
    product_code = uninstall_key.group(1)

    channels = release / "channels"

    # The RPM recipe and the PKGBUILD: their versions, the tarball, its hash.
    recipe = (channels / "rpm" / f"{NAME}.spec").read_text(encoding="utf-8")
    recipe_version = re.search(r"^Version:\s*(\S+)$", recipe, re.MULTILINE)
    check(recipe_version and recipe_version.group(1) == version,
          f"the RPM recipe's Version is {recipe_version and recipe_version.group(1)}")
    source = re.search(r"^Source0:\s*(\S+)$", recipe, re.MULTILINE)
    check(source and source.group(1).endswith("/" + files["tarball"].name),
          f"the RPM recipe's Source0 is {source and source.group(1)}")
    pkgbuild = subprocess.run(
        ["bash", "-c", 'source "$1" && printf "%s\\n" "$pkgver" "${source[0]}" "${sha256sums[0]}"',
         "bash", channels / "arch" / "PKGBUILD"],
        check=True, capture_output=True, text=True).stdout.splitlines()
    check(pkgbuild[0] == version, f"the PKGBUILD's pkgver is {pkgbuild[0]}")
    check(pkgbuild[1].startswith(files["tarball"].name + "::https://")
          and pkgbuild[1].endswith("/" + files["tarball"].name),
          f"the PKGBUILD's source is {pkgbuild[1]}")
    check(pkgbuild[2] == hashes["tarball"], f"the PKGBUILD's sha256sums is {pkgbuild[2]}")

    # winget: version, installer, default locale (German) and English locale manifests, at the
    # paths its repository uses.
    folder = channels / "winget" / "manifests" / "t" / "Tavrin" / "Einheitenumrechner" / version
    manifests = {}
    for kind, suffix in (("version", ""), ("installer", ".installer"),
                         ("defaultLocale", ".locale.de-DE"), ("locale.en-US", ".locale.en-US")):
        path = folder / f"{WINGET_ID}{suffix}.yaml"
        if not check(path.is_file(), f"no winget manifest {path}"):
            return
        manifest = yaml.safe_load(path.read_text(encoding="utf-8"))
        manifests[kind] = manifest
        for key, value in (("PackageIdentifier", WINGET_ID), ("PackageVersion", version)):
            check(manifest.get(key) == value,
                  f"{path.name}: {key} is {manifest.get(key)!r}, not {value!r}")
    for problem in store_schemas.winget_problems(manifests):
        check(False, problem)
    check(manifests["version"].get("DefaultLocale") == "de-DE",
          "the winget version manifest's DefaultLocale is not de-DE")
    installer = manifests["installer"]
    for key, value in (("InstallerType", "nullsoft"), ("Scope", "user"),
                       ("InstallerSwitches", {"Silent": "/S", "SilentWithProgress": "/S"}),
                       ("ProductCode", product_code), ("ReleaseDate", release_day),
                       ("UpgradeBehavior", "install")):
        found = installer.get(key)
        if key == "ReleaseDate" and found is not None:
            found = str(found)  # YAML parses it as a date
        check(found == value, f"the winget installer's {key} is {found!r}, not {value!r}")
    codes = {code.get("InstallerReturnCode"): code.get("ReturnResponse")
             for code in installer.get("ExpectedReturnCodes", [])}
    check(codes == {2: "packageInUse", 3: "downgrade"},
          f"the winget installer's return codes are {codes}")
    installers = installer.get("Installers", [])
    if check(len(installers) == 1, f"the winget manifest has {len(installers)} installers"):
        only = installers[0]
        check(only.get("Architecture") == "x64", "the winget installer is not for x64")
        url = only.get("InstallerUrl", "")
        check(url.startswith("https://") and url.endswith("/" + files["setup"].name),
              f"the winget installer's InstallerUrl is {url}")
        check(only.get("InstallerSha256") == hashes["setup"].upper(),
              f"the winget installer's InstallerSha256 is {only.get('InstallerSha256')}, "
              f"the installer's {hashes['setup'].upper()}")
    publisher = re.search(r'"Publisher" "([^"]*)"', nsis_script)
    for kind in ("defaultLocale", "locale.en-US"):
        locale = manifests[kind]
        for key in ("Publisher", "PackageName", "ShortDescription", "Author", "PublisherUrl"):
            check(isinstance(locale.get(key), str) and locale[key].strip(),
                  f"the winget {kind} manifest has no {key}")
        for key, value in (("License", license_id), ("PackageUrl", homepage),
                           ("Publisher", publisher and publisher.group(1))):
            check(locale.get(key) == value,
                  f"the winget {kind} manifest's {key} is {locale.get(key)!r}, not {value!r}")
    german_notes = "\n".join("- " + item for item in changelog_notes(packaged_changelog))
    check(manifests["defaultLocale"].get("ReleaseNotes") == german_notes,
          f"the winget default locale's ReleaseNotes are not the changelog's {german_notes!r}")

    # Scoop: the ZIP with its hash, its single folder, the program in it for bin and the
    # shortcut; checkver and autoupdate find and fetch later versions as they do this one.
    scoop = json.loads((channels / "scoop" / f"{NAME}.json").read_text(encoding="utf-8"))
    for problem in store_schemas.scoop_problems(scoop):
        check(False, problem)
    for key, value in (("version", version), ("license", license_id), ("homepage", homepage)):
        check(scoop.get(key) == value, f"Scoop's {key} is {scoop.get(key)!r}, not {value!r}")
    check(isinstance(scoop.get("description"), str) and scoop["description"].strip(),
          "Scoop's manifest has no description")
    download = scoop.get("architecture", {}).get("64bit", {})
    url = download.get("url", "")
    check(url.startswith("https://") and url.endswith("/" + files["zip"].name),
          f"Scoop's url is {url}")
    check(download.get("hash") == hashes["zip"],
          f"Scoop's hash is {download.get('hash')}, the ZIP's {hashes['zip']}")
    folders = {entry.split("/")[0] for entry in entries}
    check(len(folders) == 1 and download.get("extract_dir") == next(iter(folders)),
          f"Scoop's extract_dir is {download.get('extract_dir')!r}, the ZIP holds {folders}")
    inside = {entry.split("/", 1)[1] for entry in entries if "/" in entry}
    check(scoop.get("bin") in inside, f"Scoop's bin {scoop.get('bin')!r} is not in the ZIP")
    shortcuts = scoop.get("shortcuts", [])
    check(len(shortcuts) == 1, f"Scoop's manifest has {len(shortcuts)} shortcuts")
    for shortcut in shortcuts:
        check(len(shortcut) >= 2 and shortcut[0] in inside and shortcut[1].strip(),
              f"Scoop's shortcut {shortcut} does not start a program of the ZIP by a name")
    update = scoop.get("autoupdate", {}).get("architecture", {}).get("64bit", {})
    for key, value in (("url", url), ("extract_dir", download.get("extract_dir"))):
        now = str(update.get(key)).replace("$version", version)
        check(now == value, f"Scoop's autoupdate makes {key} {now!r} of this version, not {value!r}")
    checkver = scoop.get("checkver", {})
    found = re.search(checkver.get("regex", "^$"), files["zip"].name)
    check(found and found.group(1) == version and url.startswith(checkver.get("url", "")),
          f"Scoop's checkver {checkver} does not find {version} in the ZIP's folder")

    if failures:
        return
    print(f"Release {version}: the packages' versions, the changelog's date, SHA256SUMS, the "
          f"RPM recipe, the PKGBUILD and winget's and Scoop's manifests agree with the files "
          f"(uninstall key {product_code})")


if __name__ == "__main__":
    main()
    for failure in failures:
        print(f"release_files_agree: {failure}", file=sys.stderr)
    sys.exit(1 if failures else 0)
