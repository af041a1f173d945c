// The options dialog at the widths of a phone, a small laptop and a desktop: every page fits inside the
// dialog, as the layout measures it (no element reaches past its sides, nothing scrolls sideways), the
// dialog keeps its height from tab to tab, and the pages' own arrangement holds: labels beside their
// fields where there is room and above them where there is not, padlocks in one column, lists side by side
// level with each other, a push button as tall as a push button.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { browserForTests } from './support/browser.mjs';
import { DialogPage } from './support/dialog.mjs';
import { Served, stopCleanly } from './support/zelhost.mjs';

const browser = browserForTests();
const widths = [360, 800, 1280];

async function openAt(t, width, options) {
    const served = await Served.start(options);
    const dialog = await DialogPage.open(browser(), served.url, {width, height: 800});
    t.after(async () => {
        await dialog.close();
        await stopCleanly(served);
    });
    return {served, dialog};
}

// The elements of the dialog that are drawn (a size of their own) and reach past its left or right side,
// and how far the page inside it scrolls sideways.
const overflow = (page) => page.evaluate(() => {
    const dialog = document.querySelector('main');
    const box = dialog.getBoundingClientRect();
    const outside = [...dialog.querySelectorAll('*')].filter((element) => {
        const drawn = element.getBoundingClientRect();
        return (drawn.width > 0 || drawn.height > 0) && (drawn.left < box.left - 0.5 || drawn.right > box.right + 0.5);
    }).map((element) => element.dataset.widget ?? element.id ?? element.tagName);
    const panel = document.getElementById('panel');
    return {outside, sideways: panel.scrollWidth - panel.clientWidth, right: box.right,
            window: document.documentElement.clientWidth, height: box.height};
});

const rect = (locator) => locator.evaluate((element) => element.getBoundingClientRect().toJSON());

for (const width of widths) {
    test(`at ${width} pixels every page fits inside the dialog, which keeps its height`, async (t) => {
        const {served, dialog} = await openAt(t, width, {env: {PLMID_ShowAddAttBtn: '1'}});
        const heights = new Set();
        for (const {editor} of (await served.state()).tabs) {
            await dialog.tab(editor);
            const {outside, sideways, right, window, height} = await overflow(dialog.page);
            assert.deepEqual(outside, [], `${editor}: nothing outside the dialog`);
            assert.ok(sideways <= 0, `${editor}: the page does not scroll sideways (${sideways})`);
            assert.ok(right <= window, `${editor}: the dialog fits the window`);
            heights.add(Math.round(height));
        }
        assert.equal(heights.size, 1, `one height for every tab: ${[...heights]}`);
        // The add-attribute window fits the browser's window too.
        await dialog.tab('ZELHXNIdentificationEditor');
        await dialog.click('addAttBtn');
        const opened = await rect(dialog.page.locator('[data-window="AddAttribute"]'));
        assert.ok(opened.left >= 0 && opened.right <= width, `the window fits: ${opened.left}-${opened.right}`);
    });
}

test('a label stands beside its field where there is room, above it in a narrow window', async (t) => {
    for (const [width, beside] of [[1280, true], [800, true], [360, false]]) {
        const {dialog} = await openAt(t, width);
        await dialog.tab('ZELHXNIdentificationEditor');
        const label = await rect(dialog.widget('lblIdent'));
        const field = await rect(dialog.control('fldIdent'));
        if (beside) assert.ok(label.right <= field.left && label.bottom > field.top, `${width}: beside`);
        else assert.ok(label.bottom <= field.top + 0.5 && field.left < label.right, `${width}: above`);
    }
});

test('the padlocks of a page line up in one column; on the save page the lists are level and Default is a button',
     async (t) => {
    for (const width of widths) {
        const {dialog} = await openAt(t, width);
        await dialog.tab('ZELHXNIdentificationEditor');
        const rights = await dialog.page.locator('#panel .lock').evaluateAll((locks) =>
            locks.map((lock) => Math.round(lock.getBoundingClientRect().right)));
        assert.equal(rights.length, 4);
        assert.equal(new Set(rights).size, 1, `${width}: the padlocks' right sides ${rights}`);

        await dialog.tab('ZELHXNSaveEditor');
        const [available, shown, availableTypes, shownTypes] = await Promise.all(
            ['ListCol', 'ListCustoCol', 'ListTyp', 'ListCustoTyp'].map((name) => rect(dialog.control(name))));
        assert.equal(shown.top, available.top, `${width}: the shown columns level with the available ones`);
        assert.equal(shown.height, available.height);
        assert.equal(shownTypes.top, availableTypes.top, `${width}: the shown types level with the available ones`);
        const [add, standard] = await Promise.all([rect(dialog.control('BtnRight')), rect(dialog.control('BtnClear'))]);
        assert.equal(standard.height, add.height, `${width}: Default is as tall as Add`);
        assert.ok(standard.height < availableTypes.height / 2, `${width}: Default is not stretched`);
    }
});
