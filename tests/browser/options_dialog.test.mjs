// The library's options dialog in headless Chromium, served by `zelhost --settings TMP serve`: a person's
// action on each page, confirmed with OK, is in the store as a new zelhost process reads it; Cancel
// leaves the store and the page as they were; the keyboard alone does it all; and a page of another
// origin changes nothing even when it knows the token.
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { test } from 'node:test';

import { browserForTests } from './support/browser.mjs';
import { assertDrawnAsTree, openServedDialog } from './support/dialog.mjs';
import { shownWidget, storedValue } from './support/zelhost.mjs';

// One row per settings page: its editor, one action of a person on it (acknowledging the boxes it
// shows), and the settings that the action leaves in the store once confirmed with OK.
const pages = [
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
];

const browser = browserForTests();

const openDialog = (t, options) => openServedDialog(t, browser(), options);

const storedValues = (served, row) =>
    Promise.all(row.stored.map(([repository, key]) => storedValue(served.store, repository, key)));

test('each page that a factory builds has a tab that draws it from its widget tree', async (t) => {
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

for (const row of pages) {
    test(`${row.editor}: the action confirmed with OK is in the store`, async (t) => {
        const {served, dialog} = await openDialog(t);
        await dialog.tab(row.editor);
        await row.act(dialog);
        await dialog.ok();
        assert.equal(await dialog.status(), 'Committed every page.');
        assert.deepEqual(await storedValues(served, row), row.stored.map(([, , value]) => value));
    });

    test(`${row.editor}: Cancel leaves the store and the page as they were`, async (t) => {
        const {served, dialog} = await openDialog(t);
        const storedBefore = await storedValues(served, row);
        await dialog.tab(row.editor);
        const shownBefore = await dialog.controls();
        await row.act(dialog);
        assert.notDeepEqual(await dialog.controls(), shownBefore, 'the action changed the page');
        await dialog.cancel();
        assert.deepEqual(await dialog.controls(), shownBefore);
        // OK now saves what Cancel left.
        await dialog.ok();
        assert.deepEqual(await storedValues(served, row), storedBefore);
    });
}

test('the keyboard alone: Tab to the control, Space ticks it, Enter closes the box and presses OK', async (t) => {
    const {served, dialog} = await openDialog(t);
    const {page} = dialog;
    // The label is tied to its control: the control is found by the label's text.
    const control = page.getByRole('checkbox', {name: 'Check at open whether another user is editing the object'});
    const tabTo = async (target) => {
        for (let presses = 0; presses < 40 && !(await target.evaluate((e) => e === document.activeElement)); ++presses)
            await page.keyboard.press('Tab');
        assert.ok(await target.evaluate((e) => e === document.activeElement), 'reached with Tab');
    };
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
