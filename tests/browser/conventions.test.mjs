// The options dialog keeps the conventions of the settings dialogs that people know: a field is named by
// the label beside it and described by its short help; Enter in a field presses the default button;
// Escape closes the add-attribute window, and opening and closing it is no change; Home and End move
// along the tab strip; an administrator's session says that OK writes the administrator store.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';

import { browserForTests } from './support/browser.mjs';
import { description, openServedDialog } from './support/dialog.mjs';
import { freshFolder, storedValue } from './support/zelhost.mjs';

const browser = browserForTests();

const openDialog = (t, options) => openServedDialog(t, browser(), options);

// zelhost's first line on standard error, once it has written it.
async function firstErrorLine(served) {
    for (let waited = 0; !served.err.includes('\n') && waited < 5000; waited += 50)
        await new Promise((resolve) => setTimeout(resolve, 50));
    return served.err.split('\n')[0];
}

test("a field is named by the label beside it; its short help is its description, not a second caption",
     async (t) => {
    const {dialog} = await openDialog(t);
    const {page} = dialog;
    await dialog.tab('ZELHXNIdentificationEditor');
    const cases = [
        ['textbox', 'Identification string:', 'How new objects are identified'],
        ['combobox', 'Environment:', 'The environment the session works in'],
        ['textbox', 'Site:', 'Identifier of the site that creates the objects'],
        ['textbox', 'Attributes to show:', 'Attribute names separated by semicolons'],
    ];
    for (const [role, name, help] of cases) {
        const control = page.getByRole(role, {name, exact: true});
        assert.equal(await control.count(), 1, name);
        assert.deepEqual(await description(control), [help, help], `${name}: described by its short help`);
        assert.equal(await page.getByText(help, {exact: true}).isVisible(), false, `${help} is no caption`);
    }
});

test('Enter in a field takes its text and presses OK', async (t) => {
    const {served, dialog} = await openDialog(t);
    await dialog.tab('ZELHXNIdentificationEditor');
    const attributes = dialog.control('fldShowAtts');
    await attributes.fill('Title;Owner');
    await dialog.step(() => attributes.press('Enter'));
    assert.equal(await dialog.status(), 'Committed every page.');
    assert.equal(await storedValue(served.store, 'HXNIdentificationSettingDlg', 'HXNShowAttributesString'),
                 'Title;Owner');
});

test('Escape closes the add-attribute window; opening and closing it is no change, and nothing is cancelled',
     async (t) => {
    const {served, dialog} = await openDialog(t, {env: {PLMID_ShowAddAttBtn: '1'}});
    const {page} = dialog;
    await dialog.tab('ZELHXNIdentificationEditor');
    const window = page.locator('[data-window="AddAttribute"]');
    for (const close of ['Escape', 'Close']) {
        await dialog.click('addAttBtn');
        assert.equal(await window.count(), 1, 'the window is open');
        await dialog.step(() => window.locator('select[data-control="HXNIdentificationSettingDlg"]')
                                      .selectOption('Part'));
        if (close === 'Escape') await dialog.step(() => page.keyboard.press('Escape'));
        else await dialog.step(() => window.getByRole('button', {name: 'Close', exact: true}).click());
        assert.equal(await window.count(), 0, `${close} closed the window`);
        assert.ok(await dialog.control('addAttBtn').evaluate((e) => e === document.activeElement),
                  'the focus is back on the button');
        assert.equal(await page.locator('#dirty').textContent(), '', 'nothing changed');
    }
    const ended = await served.stop();
    assert.equal(ended.code, 0);
    assert.doesNotMatch(ended.err, /cancelled/);
});

test('Home and End move to the first and the last tab, the arrows to the next and the one before', async (t) => {
    const {served, dialog} = await openDialog(t);
    const {page} = dialog;
    const editors = (await served.state()).tabs.map((tab) => tab.editor);
    const selected = () => page.locator('[role="tab"][aria-selected="true"]').getAttribute('data-editor');
    const focused = () => page.evaluate(() => document.activeElement.dataset.editor);
    await page.locator('[role="tab"][aria-selected="true"]').focus();
    for (const [key, index] of [['End', editors.length - 1], ['Home', 0], ['ArrowLeft', editors.length - 1],
                                ['ArrowRight', 0], ['ArrowRight', 1]]) {
        await dialog.step(() => page.keyboard.press(key));
        assert.equal(await selected(), editors[index], key);
        assert.equal(await focused(), editors[index], `${key}: the tab shown has the focus`);
    }
});

test("an administrator's session says at the top that OK writes the administrator store, as zelhost does",
     async (t) => {
    const admin = join(freshFolder(), 'admin.db');
    const administrator = await openDialog(t, {options: ['--admin', admin, '--admin-mode']});
    const banner = administrator.dialog.page.locator('#admin');
    assert.ok(await banner.isVisible());
    assert.equal((await banner.textContent()).replace(/\s+/g, ' ').trim(),
                 `Administrator session: OK writes the administrator store ${admin}`);
    assert.equal(await administrator.dialog.page.locator('#store').textContent(), 'admin.db');
    assert.match(await firstErrorLine(administrator.served), new RegExp(`OK writes the administrator store ${admin}$`));

    const user = await openDialog(t, {options: ['--admin', admin]});
    assert.equal(await user.dialog.page.locator('#admin').isVisible(), false);
    assert.equal(await user.dialog.page.locator('#store').textContent(), 'settings.db');
    assert.match(await firstErrorLine(user.served), /the options dialog of .*settings\.db is served/);
});
