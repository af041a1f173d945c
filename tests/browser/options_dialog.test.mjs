// The library's options dialog in headless Chromium, served by `zelhost --settings TMP serve`: a person's
// action on each page, confirmed with OK, is in the store as a new zelhost process reads it; Cancel
// leaves the store and the page as they were; an OK that the store cannot save fails and says so; the
// keyboard alone does it all; and a page of another origin changes nothing even when it knows the token.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { closeSync, mkdirSync, openSync, readFileSync, rmSync, writeFileSync, writeSync } from 'node:fs';
import { createServer } from 'node:http';
import { join } from 'node:path';
import { test } from 'node:test';

import { browserForTests } from './support/browser.mjs';
import { assertDrawnAsTree, openServedDialog } from './support/dialog.mjs';
import { freshFolder, shownWidget, storedValue, zelhost } from './support/zelhost.mjs';

// One row per settings page: its editor (or, for the script-driven page, its name), one action of a person
// on it (acknowledging the boxes it shows), and the settings that the action leaves in the store once
// confirmed with OK. The script-driven page stores each change at once, before OK, and Cancel leaves it.
const pages = [
    {
        editor: 'ZELHXNIdentificationEditor',
        async act(dialog) {
            await dialog.click('DuplicationRadBtn');
        },
        stored: [['HXNIdentificationSettingDlg', 'HXNNDupplicateMode', '0']],
    },
    {
        editor: 'ZELHXNMainEditor',
        async act(dialog) {
            await dialog.click('ControlPrivilegeAtOpenChkBtn');
            await dialog.acknowledge('Restart needed');
        },
        stored: [
            ['JR4HXNNOpen', 'HXNNOpenEditabilityMode', '1'],
            ['JR4HXNNOpen', 'HXNNOpenForbidEditionMode', '1'],
        ],
    },
    {
        editor: 'ZELHXNSaveEditor',
        async act(dialog) {
            await dialog.step(() => dialog.control('ListCustoCol').selectOption('Modified'));
            await dialog.click('BtnLeft');
        },
        stored: [['HXNPropagate', 'SavePreference15', 'Lock&Name&Version&MinorVersion&Maturity&Type&Comment']],
        // The page's refresh reads the lists but leaves the buttons' sensitivity as the last selection set it.
        cancelKeepsSensitivity: true,
    },
    {
        editor: 'NavigationPreferencesPage',
        async act(dialog) {
            const attributes = dialog.control('AttributesEditor');
            await attributes.fill('Title;Owner');
            await dialog.step(() => attributes.press('Enter'));
        },
        stored: [['HXNIdentificationSettingDlg', 'HXNShowAttributesString', 'Title;Owner']],
        storedAtOnce: true,
    },
];

const browser = browserForTests();

const openDialog = (t, options) => openServedDialog(t, browser(), options);

const storedValues = (served, row) =>
    Promise.all(row.stored.map(([repository, key]) => storedValue(served.store, repository, key)));

test('each page that a factory builds, and the script-driven page, has a tab that draws it from its widget tree', async (t) => {
    const {served, dialog} = await openDialog(t);
    const editors = (await served.state()).tabs.map((tab) => tab.editor);
    assert.deepEqual(await dialog.tabEditors(), editors);
    for (const row of pages) assert.ok(editors.includes(row.editor), `a tab for ${row.editor}`);
    for (const editor of editors) {
        await dialog.tab(editor);
        const page = (await served.state()).tabs.find((tab) => tab.editor === editor).page;
        assert.ok(page, `${editor} built a page`);
        assert.equal(await dialog.page.locator(`#panel > [data-widget="${page.name}"]`).count(), 1);
        await assertDrawnAsTree(dialog, page);
    }
});

// Widgets of the identification page, placed as their places attach them to their cells: attached to both
// sides of a direction a widget stretches, to one it sits against it.
const placed = [
    {name: 'fldShowAtts', attached: 'to every side', sits: ['stretch', 'stretch']},
    {name: 'lblShowAtts', attached: 'to the left, top and bottom', sits: ['start', 'stretch']},
    {name: 'lblINewVersionFrmLock', attached: 'to the left', sits: ['start', 'start']},
];

test('each widget sits in its grid cell as its place attaches it', async (t) => {
    const {dialog} = await openDialog(t);
    await dialog.tab('ZELHXNIdentificationEditor');
    for (const {name, attached, sits} of placed) {
        const drawn = await dialog.widget(name).evaluate((element) => [element.style.justifySelf,
                                                                        element.style.alignSelf]);
        assert.deepEqual(drawn, sits, `${name}, attached ${attached}`);
    }
});

for (const row of pages) {
    test(`${row.editor}: the action confirmed with OK is in the store`, async (t) => {
        const {served, dialog} = await openDialog(t);
        await dialog.tab(row.editor);
        await row.act(dialog);
        await dialog.ok();
        assert.equal(await dialog.status(), 'Committed every page.');
        assert.deepEqual(await storedValues(served, row), row.stored.map(([, , value]) => value));
    });

    if (row.storedAtOnce) {
        test(`${row.editor}: the action is in the store at once, and Cancel leaves it`, async (t) => {
            const {served, dialog} = await openDialog(t);
            await dialog.tab(row.editor);
            await row.act(dialog);
            const shown = await dialog.controls();
            assert.deepEqual(await storedValues(served, row), row.stored.map(([, , value]) => value));
            await dialog.cancel();
            assert.deepEqual(await dialog.controls(), shown);
            assert.deepEqual(await storedValues(served, row), row.stored.map(([, , value]) => value));
        });
        continue;
    }

    test(`${row.editor}: Cancel leaves the store and the page as they were`, async (t) => {
        const {served, dialog} = await openDialog(t);
        const storedBefore = await storedValues(served, row);
        await dialog.tab(row.editor);
        const shownBefore = await dialog.controls();
        await row.act(dialog);
        assert.notDeepEqual(await dialog.controls(), shownBefore, 'the action changed the page');
        await dialog.cancel();
        const withoutSensitivity = (controls) => controls.map(({disabled, ...rest}) => rest);
        if (row.cancelKeepsSensitivity)
            assert.deepEqual(withoutSensitivity(await dialog.controls()), withoutSensitivity(shownBefore));
        else assert.deepEqual(await dialog.controls(), shownBefore);
        // OK now saves what Cancel left.
        await dialog.ok();
        assert.deepEqual(await storedValues(served, row), storedBefore);
    });
}

test('the add-attribute window: a type picked in its chooser gives its attributes, OK appends the one chosen',
     async (t) => {
    const {served, dialog} = await openDialog(t, {env: {PLMID_ShowAddAttBtn: '1'}});
    const {page} = dialog;
    await dialog.tab('ZELHXNIdentificationEditor');
    const attributes = dialog.control('fldShowAtts');
    const before = await attributes.inputValue();
    await dialog.click('addAttBtn');
    const window = page.locator('[data-window="AddAttribute"]');
    assert.equal(await window.count(), 1, 'the window is open');
    // The chooser is named after the page that opened it.
    const chooser = window.locator('select[data-control="HXNIdentificationSettingDlg"]');
    const options = (select) => select.locator('option').allTextContents();
    assert.deepEqual(await options(chooser), ['Product', 'Part', 'Document']);
    assert.equal(await chooser.inputValue(), 'Product', 'it starts on the first type');
    await dialog.step(() => chooser.selectOption('Part'));
    const list = window.locator('[data-control="cmbAtt"]');
    assert.deepEqual(await options(list), ['Identifier', 'Mass', 'Material', 'Owner', 'Revision', 'Title'],
                     "the type's attributes, sorted");
    await dialog.step(() => list.selectOption('Mass'));
    await dialog.step(() => window.getByRole('button', {name: 'OK', exact: true}).click());
    assert.equal(await window.count(), 0, 'OK hides the window');
    assert.equal(await attributes.inputValue(), `${before};Mass`);
    await dialog.ok();
    assert.equal(await storedValue(served.store, 'HXNIdentificationSettingDlg', 'HXNShowAttributesString'),
                 `${before};Mass`);
});

test('the keyboard alone: Tab and an arrow to the open page, Space ticks the control, Enter closes the box, presses OK',
     async (t) => {
    const {served, dialog} = await openDialog(t);
    const {page} = dialog;
    // The label is tied to its control: the control is found by the label's text.
    const control = page.getByRole('checkbox', {name: 'Check at open whether another user is editing the object'});
    const tabTo = async (target) => {
        for (let presses = 0; presses < 40 && !(await target.evaluate((e) => e === document.activeElement)); ++presses)
            await page.keyboard.press('Tab');
        assert.ok(await target.evaluate((e) => e === document.activeElement), 'reached with Tab');
    };
    // The open page's tab, by the arrow keys from the tab that has the focus.
    const openTab = page.locator('[role="tab"][data-editor="ZELHXNMainEditor"]');
    await tabTo(page.locator('[role="tab"][aria-selected="true"]'));
    for (let presses = 0; presses < 10 && (await openTab.getAttribute('aria-selected')) !== 'true'; ++presses)
        await dialog.step(() => page.keyboard.press('ArrowRight'));
    assert.equal(await openTab.getAttribute('aria-selected'), 'true', 'the open page is shown');
    await tabTo(control);
    await dialog.step(() => page.keyboard.press('Space'));
    assert.equal(await dialog.box().evaluate((box) => box.open), true, 'the restart warning is shown');
    assert.ok(await page.locator('#box-ok').evaluate((e) => e === document.activeElement), 'its OK has the focus');
    await dialog.step(() => page.keyboard.press('Enter'));
    assert.equal(await dialog.box().evaluate((box) => box.open), false);
    assert.ok(await control.evaluate((e) => e === document.activeElement), 'the focus is back on the control');
    assert.equal(await control.isChecked(), true);
    await tabTo(page.getByRole('button', {name: 'OK', exact: true}));
    await dialog.step(() => page.keyboard.press('Enter'));
    assert.equal(await storedValue(served.store, 'JR4HXNNOpen', 'HXNNOpenEditabilityMode'), '1');
});

test('a page of another origin changes nothing, even when it knows the token', async (t) => {
    const {served, dialog} = await openDialog(t);
    await dialog.tab('ZELHXNMainEditor');
    const widget = shownWidget(await served.state(), 'ControlPrivilegeAtOpenChkBtn');
    // The other site's page sends what the dialog's page would send, by script and by a form.
    const attack = `<!DOCTYPE html><body><form method="post" action="${served.api('ok')}"></form><script>
        fetch(${JSON.stringify(served.api('act'))}, {method: 'POST', mode: 'no-cors',
              headers: {'Content-Type': 'text/plain'},
              body: JSON.stringify({widget: ${widget.id}, action: 'click'})})
            .finally(() => { document.title = 'sent'; document.forms[0].submit(); });
        </script></body>`;
    const other = createServer((request, response) => response.end(attack));
    await new Promise((resolve) => other.listen(0, '127.0.0.1', resolve));
    t.after(() => other.close());
    const page = await dialog.page.context().newPage();
    await page.goto(`http://127.0.0.1:${other.address().port}/`);
    await page.waitForURL(/\/api\/ok/);
    assert.match(await page.content(), /refused/);
    await page.close();

    const state = await served.state();
    assert.equal(shownWidget(state, 'ControlPrivilegeAtOpenChkBtn').checked, false);
    assert.equal(state.dirty, false);
    assert.equal(await storedValue(served.store, 'JR4HXNNOpen', 'HXNNOpenEditabilityMode'), undefined);
    assert.match(served.err, /refused POST \/api\/act: a request from another site/);
    assert.match(served.err, /refused POST \/api\/ok: a request from another site/);
});

// A store that refuses to save until it is freed: on a small tmpfs of the test's own, filled up, where this
// process may mount one; otherwise past a file size limit given to the served zelhost while it runs.
async function refusingStore(t) {
    const folder = freshFolder();
    const mounted = join(folder, 'small');
    mkdirSync(mounted);
    let small = true;
    try {
        execFileSync('mount', ['-t', 'tmpfs', '-o', 'size=256k', 'tmpfs', mounted], {stdio: 'ignore'});
        t.after(() => execFileSync('umount', ['-l', mounted]));
    } catch {
        small = false;
    }
    const store = join(small ? mounted : folder, 'settings.db');
    assert.equal((await zelhost(['--settings', store, 'settings', 'set', '--force', 'R', 'K', '1'])).code, 0);
    const filler = join(mounted, 'filler');
    return {
        store,
        refuse(served) {
            if (!small) {
                execFileSync('prlimit', ['--pid', String(served.child.pid), '--fsize=40960:']);
                return;
            }
            const file = openSync(filler, 'w');
            const block = Buffer.alloc(4096, 'f');
            try {
                for (;;) writeSync(file, block);
            } catch (error) {
                assert.equal(error.code, 'ENOSPC');
            } finally {
                closeSync(file);
            }
        },
        free(served) {
            if (small) rmSync(filler);
            else execFileSync('prlimit', ['--pid', String(served.child.pid), '--fsize=unlimited:']);
        },
    };
}

test('an OK that the store cannot save answers an error and shows it, the page stays changed, and a later OK saves it',
     async (t) => {
    const refusing = await refusingStore(t);
    const {served, dialog} = await openDialog(t, {store: refusing.store});
    refusing.refuse(served);
    // The text's pages grow the store's log past a file size limit too; the request stays below the largest
    // that zelhost serve takes.
    const text = 'Title;' + 'x'.repeat(50000);
    await dialog.tab('ZELHXNIdentificationEditor');
    const attributes = dialog.control('fldShowAtts');
    await attributes.fill(text);
    await dialog.step(() => attributes.press('Enter'));
    const ok = async () => {
        const answered = dialog.page.waitForResponse((response) => response.url().includes('/api/ok'));
        await dialog.ok();
        return (await answered).status();
    };

    assert.equal(await ok(), 500);
    assert.match(await dialog.status(),
                 /^ok could not save 1 page, which keeps its changes: Identification \(ZELHXNIdentificationEditor\): settings store .*: saving failed: /);
    assert.equal(await dialog.page.locator('#dirty').textContent(), 'Changed since the last OK');
    assert.equal((await served.state()).dirty, true);
    assert.ok(await attributes.inputValue() === text, 'the page shows what OK could not save');
    assert.ok(await storedValue(served.store, 'HXNIdentificationSettingDlg', 'HXNShowAttributesString') !== text,
              'the store does not hold it');

    refusing.free(served);
    assert.equal(await ok(), 200);
    assert.equal(await dialog.status(), 'Committed every page.');
    assert.equal(await dialog.page.locator('#dirty').textContent(), '');
    // Once the session has ended, as its store is read elsewhere.
    assert.equal((await served.stop()).code, 0);
    assert.ok(await storedValue(served.store, 'HXNIdentificationSettingDlg', 'HXNShowAttributesString') === text,
              'the store holds it');
});

// A page of one's own, given with --page, as a page of the script-driven kind: its check button's handler
// calls a library function and shows the answer on the page.
const ownPage = `var page = host.createPage("OwnPage", "Own page");
var box = page.add("CheckButton", "OwnChkBtn", "Own", 0, 0);
var status = page.add("Label", "OwnStatusLbl", "", 1, 0);
function onOwn() {
    status.setTitle("answered " + ZELImmHXNBaseUI_ZELHXNNavWintop_Editability([box.checked ? "Off,On," : "On,Off,"]));
}
box.onChange("onOwn");
`;

test('a page given with --page has a tab of its own; one with a syntax error is named with its line, the others work', async (t) => {
    const folder = freshFolder();
    const own = join(folder, 'own.js'), broken = join(folder, 'broken.js');
    writeFileSync(own, ownPage);
    writeFileSync(broken, 'var page = host.createPage("BrokenPage");\nvar x = 1 +* 2;\n');
    const {served, dialog} = await openDialog(t, {options: ['--page', own, '--page', broken]});
    const editors = await dialog.tabEditors();
    assert.deepEqual(editors.slice(-2), ['NavigationPreferencesPage', 'OwnPage']);
    assert.match(served.err, new RegExp(`no tab for the script-driven page: ${broken}:2: SyntaxError`));

    await dialog.tab('OwnPage');
    await dialog.click('OwnChkBtn');
    assert.match(await dialog.widget('OwnStatusLbl').textContent(), /answered FirstActivation/);
    // The shipped page works beside it.
    await dialog.tab('NavigationPreferencesPage');
    await dialog.click('EditabilityChkBtn');
    assert.equal(await dialog.control('EditabilityChkBtn').isChecked(), true);
});

// The connections to 127.0.0.1:port that the kernel lists now, open or waiting out their close, each by the
// port of its client.
function connectionsTo(port) {
    const served = port.toString(16).toUpperCase().padStart(4, '0');
    const clients = new Set();
    for (const line of readFileSync('/proc/net/tcp', 'utf8').trim().split('\n').slice(1)) {
        const [, local, remote, state] = line.trim().split(/\s+/);
        if (state === '0A') continue; // listening
        const [localPort, remotePort] = [local.split(':')[1], remote.split(':')[1]];
        if (localPort === served) clients.add(remotePort);
        else if (remotePort === served) clients.add(localPort);
    }
    return clients;
}

test("the page's requests go on the connections that the browser keeps open", async (t) => {
    const {served, dialog} = await openDialog(t);
    const before = connectionsTo(served.port);
    assert.ok(before.size > 0, 'the connections of the page are seen');
    const editors = await dialog.tabEditors();
    for (let round = 0; round < 3; ++round) for (const editor of editors) await dialog.tab(editor);
    const opened = [...connectionsTo(served.port)].filter((client) => !before.has(client));
    assert.ok(opened.length <= 1, `${3 * editors.length} changes opened ${opened.length} connections`);
});
