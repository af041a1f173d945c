// The options dialog passes the accessibility audit (axe-core, WCAG 2.1 A and AA) with no violation on
// every page, in a user's and an administrator's session, with the add-attribute window open and with a
// box shown; and the keyboard alone reaches every control of every page that a person can change.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';

import { accessibilityViolations } from './support/axe.mjs';
import { browserForTests } from './support/browser.mjs';
import { openServedDialog } from './support/dialog.mjs';
import { freshFolder } from './support/zelhost.mjs';

const browser = browserForTests();

for (const [session, options] of [['a user', []], ['an administrator', ['--admin-mode']]]) {
    test(`every page of ${session}'s session passes the audit`, async (t) => {
        const admin = join(freshFolder(), 'admin.db');
        const {served, dialog} = await openServedDialog(t, browser(), {options: ['--admin', admin, ...options]});
        for (const {editor} of (await served.state()).tabs) {
            await dialog.tab(editor);
            assert.deepEqual(await accessibilityViolations(dialog.page), [], editor);
        }
    });
}

test('the add-attribute window and a box pass the audit', async (t) => {
    const {dialog} = await openServedDialog(t, browser(), {env: {PLMID_ShowAddAttBtn: '1'}});
    await dialog.tab('ZELHXNIdentificationEditor');
    await dialog.click('addAttBtn');
    assert.equal(await dialog.page.locator('[data-window="AddAttribute"]').count(), 1);
    assert.deepEqual(await accessibilityViolations(dialog.page), [], 'the window');
    await dialog.page.keyboard.press('Escape');
    await dialog.settled();
    await dialog.tab('ZELHXNMainEditor');
    await dialog.click('ControlPrivilegeAtOpenChkBtn');
    assert.equal(await dialog.box().evaluate((box) => box.open), true);
    assert.deepEqual(await accessibilityViolations(dialog.page), [], 'the box');
    await dialog.acknowledge('Restart needed');
});

test('Tab alone reaches every control of every page that a person can change', async (t) => {
    const {served, dialog} = await openServedDialog(t, browser());
    const {page} = dialog;
    for (const {editor} of (await served.state()).tabs) {
        await dialog.tab(editor);
        // Radio buttons of one group are one stop, as the arrow keys move among them.
        const stop = ({type, name, key}) => (type === 'radio' ? `radio:${name}` : key);
        const stops = new Set((await page.locator('#panel [data-control]').evaluateAll(
            (elements) => elements.filter((e) => !e.disabled && e.checkVisibility())
                                  .map((e) => ({type: e.type, name: e.name, key: e.dataset.key})))).map(stop));
        const reached = new Set();
        await page.locator(`[role="tab"][data-editor="${editor}"]`).focus();
        for (let presses = 0; presses < 60; ++presses) {
            await page.keyboard.press('Tab');
            const focused = await page.evaluate(() => {
                const e = document.activeElement;
                return e?.closest('#panel') ? {type: e.type, name: e.name, key: e.dataset.key} : null;
            });
            if (!focused) break;
            reached.add(stop(focused));
        }
        assert.deepEqual([...reached].sort(), [...stops].sort(), `${editor}: every control is a Tab stop`);
        assert.ok(stops.size > 0, `${editor} has controls`);
    }
});
