// Headless Chromium from the machine's own packages, driven by playwright-core: the chromium found on
// PATH, with nothing that would reach the network.
import { accessSync, constants } from 'node:fs';
import { delimiter, join } from 'node:path';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

export function chromiumPath() {
    for (const folder of (process.env.PATH ?? '').split(delimiter)) {
        const candidate = join(folder, 'chromium');
        try {
            accessSync(candidate, constants.X_OK);
            return candidate;
        } catch {
            // not in this folder
        }
    }
    throw new Error('no chromium on PATH: tools/install-deps.sh installs it');
}

// Playwright adds --no-sandbox itself where the sandbox cannot run (as root).
export function launchBrowser() {
    return chromium.launch({
        executablePath: chromiumPath(),
        args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
               '--disable-component-update', '--disable-sync'],
    });
}

// One browser for the tests of a file, launched before them and closed after them; the function answers it.
export function browserForTests() {
    let browser;
    before(async () => {
        browser = await launchBrowser();
    });
    after(async () => {
        await browser?.close();
    });
    return () => browser;
}
