#!/bin/bash
# Installs the build with DESTDIR and a PREFIX into a work folder, then runs the installed zelhost from PATH:
# it loads the installed plug-in and reads the installed resources (a title changed there shows on the
# page) and the installed script-driven page, whose styled control has the installed style's children; the
# manual page is there, and the scripting reference, as the installed zelhost prints it; the bash completion
# completes commands, subcommands, options and files. Moved to another folder, the tree still works.
#   install_test.sh CMAKE BUILD_DIR WORK
set -u
cmake=$1
build=$2
work=$3
rm -rf "$work" && mkdir -p "$work" || exit 1
fail() {
    echo "$*" >&2
    exit 1
}

prefix=/opt/zelhost-test
DESTDIR="$work/stage" "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" ||
    fail "cmake --install failed: $(cat "$work/install.log")"
installed=$work/stage$prefix
for file in bin/zelhost lib/zelhost/libZELHost.so lib/zelhost/libZELHXNNavWintop.so lib/zelhost/libzelhost_line_editing.so \
    share/man/man1/zelhost.1 \
    share/bash-completion/completions/zelhost \
    share/doc/zelhost/scripting.md \
    share/zelhost/catalogs share/zelhost/resources/ZELHXNMainOpenOptionsDlg.resource \
    share/zelhost/styles/BelvastCtlTweakerEditorWithButton.ZELSYPStyle \
    share/zelhost/examples/navigation_preferences.js; do
    [ -e "$installed/$file" ] || fail "make install left out $file"
done
# The loader takes an empty entry of a search path for the current folder, whence anyone's library would be
# loaded: neither tree has one.
for file in "$installed/bin/zelhost" "$installed"/lib/zelhost/*.so "$build"/bin/zelhost "$build"/bin/*.so; do
    runpath=$(readelf -d "$file" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]$/\1/p')
    [ -z "$runpath" ] || [[ ":$runpath:" != *::* ]] ||
        fail "$file searches the current folder for libraries: RUNPATH [$runpath]"
done
grep -q '^\.TH ZELHOST 1' "$installed/share/man/man1/zelhost.1" || fail "the manual page is no manual page"
cmp -s "$installed/share/doc/zelhost/scripting.md" <(env -u ZEL_RESOURCE_DIR "$installed/bin/zelhost" help scripting) ||
    fail "the installed scripting reference is not what the installed zelhost help scripting prints"

# A title of the installed resources changed, so that the page shows which resources were read.
sed -i 's/^JR4HXNNOpenSettingDlg.Title = .*/JR4HXNNOpenSettingDlg.Title = Installed open page/' \
    "$installed/share/zelhost/resources/ZELHXNMainOpenOptionsDlg.resource"
sed -i 's/"Navigation preferences"/"Installed preferences"/' "$installed/share/zelhost/examples/navigation_preferences.js"
mv "$installed" "$work/moved"

# Runs the zelhost found on PATH in the tree at $1 and checks what it loaded and read.
check_tree() {
    local tree=$1 out
    ldd "$tree/bin/zelhost" | grep -qF "libZELHost.so => $tree/bin/../lib/zelhost/libZELHost.so" ||
        fail "the installed zelhost does not link the installed host: $(ldd "$tree/bin/zelhost")"
    out=$(cd "$work" && env -u ZEL_RESOURCE_DIR PATH="$tree/bin:$PATH" HOME="$work/home" \
        XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" zelhost info) ||
        fail "the installed zelhost info failed in $tree: $out"
    [ "$(head -n 1 <<<"$out")" = "library $tree/lib/zelhost/libZELHXNNavWintop.so, internal module" ] ||
        fail "the installed zelhost did not load the installed plug-in: $(head -n 1 <<<"$out")"
    out=$(env -u ZEL_RESOURCE_DIR PATH="$tree/bin:$PATH" HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
        XDG_STATE_HOME="$work/state" zelhost --settings "$work/settings.db" \
        <<<$'tab NavigationPreferencesPage\nquit') || fail "the installed dialog failed in $tree: $out"
    grep -qF "Installed open page" <<<"$out" || fail "the installed zelhost did not read the installed resources: $out"
    grep -qF "Installed preferences (NavigationPreferencesPage)" <<<"$out" ||
        fail "the installed zelhost did not run the installed script-driven page: $out"
    grep -qF "AttributesEditor" <<<"$out" || fail "the installed style laid out no line editor: $out"
}
check_tree "$work/moved"

# What the installed completion offers after the words given, the last one being completed; bash hands
# "--settings=pol" over as three words.
completes() {
    (cd "$work" && bash -c 'source "$1" || exit 1; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
        _zelhost && echo "${COMPREPLY[*]}"' completion "$work/moved/share/bash-completion/completions/zelhost" "$@")
}
touch "$work/policy.json"
while IFS='|' read -r words expected; do
    read -ra line <<<"$words"
    [[ $words == *" " ]] && line+=("")
    got=$(completes "${line[@]}" 2>&1) || fail "the completion failed after '$words': $got"
    [ "$got" = "$expected" ] || fail "after '$words' the completion offers '$got', not '$expected'"
done <<'CASES'
zelhost se|serve settings
zelhost settings l|list lock load
zelhost --admin-mode settings update --ch|--check
zelhost settings list --s|--settings --show-origin
zelhost settings load pol|policy.json
zelhost --settings = pol|policy.json
zelhost help i|info
zelhost help sc|scripting
zelhost run pol|policy.json
zelhost run policy.json --|
zelhost serve --port |
CASES
echo "install: ok"
