// The accessibility audit of a page: axe-core (tests/browser/package-lock.json pins it) run in the page
// on the WCAG 2.1 A and AA rules; the answer lists each violation with the elements it was found on.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

export async function accessibilityViolations(page) {
    // Run through the browser's own evaluation, which the page's script policy does not govern.
    if (!(await page.evaluate(() => typeof window.axe === 'object'))) await page.evaluate(axeSource);
    const {violations} = await page.evaluate(() => window.axe.run(document, {
        runOnly: {type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa']},
    }));
    return violations.map((violation) => `${violation.id}: ${violation.help} (${
        violation.nodes.map((node) => node.target.join(' ')).join(', ')})`);
}
