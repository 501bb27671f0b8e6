# WeekStart tavo_w15
# WeekStart mib_w15
# Like3150100 mom_w15_like
# Vote3150254 beno_w15_vote

// Week 15, 14-20 November 2021: Second Swipe. The dating app of week 14 answers back: a friend
// matched for the first time says why they joined (Aff +2, AppSeen), a friend matched again says
// "again??" and gets no bonus; the honest about-me line gets its second chance (Openness and the
// achievement only if October did not already give them). Tavo's track 4 has its chorus and Mib's
// Tidecup relaunches on Saturday 20 November, with the sea-green cup when the menu was made
// together; each of them at Aff 5 or more opens a spark (Spark_Tavo, Spark_Mib) or is kept light.
// The default flow visits the other match rooms one after another and ends in the Snack Council,
// where the relaunch happens; Tavo's and Mib's threads run beside it in their own rooms.
INCLUDE globals.ink

VAR Week = 15
VAR Threads = 0
// Filled by the first thread to start: whether the honest line was already answered in October.
VAR WeekStarted = false
VAR HonestBefore = false

// What last week's dating app handed over: the matches and the about-me line.
VAR DatingMatch_Tavo = false
VAR DatingMatch_Wemble = false
VAR DatingMatch_Rell = false
VAR DatingMatch_Dask = false
VAR DatingMatch_Mib = false
VAR DatingMatch_GymChen = false
VAR DatingMatch_Wenwen = false
VAR DatingMatch_Prince = false
VAR DatingMe_NightMarket = false
VAR DatingMe_Honest = false
VAR DatingMe_Designer = false
VAR DatingMe_ShowsUp = false
VAR DatingMe_Zorbo = false

-> wemble_w15

// Every thread calls this first; whichever starts first does the work, once. The honest line
// counts for Openness and the achievement only the first time it is on the profile.
=== function apply_week_start()
{ not WeekStarted:
    ~ WeekStarted = true
    ~ HonestBefore = Achievement_SaidItOutLoud
    { DatingMe_Honest and not Achievement_SaidItOutLoud:
        ~ Openness += 1
        ~ Achievement_SaidItOutLoud = true
    }
}

// ---- Tavo: the match (first time or again), then track 4's chorus and, at Aff 5, what it is about
=== tavo_w15 ===
~ apply_week_start()
{ DatingMatch_Tavo and AppSeen_Tavo:
    -> tavo_w15_again
}
{ DatingMatch_Tavo:
    -> tavo_w15_new
}
-> tavo_w15_chorus

= tavo_w15_new
~ Aff_Tavo += 2
~ AppSeen_Tavo = true
wait #Text #41501001 #51501001 #2001002 #None #None #None #2001002
we matched?? #Text #41501002 #51501002 #2001002 #None #None #None #2001002
made this profile myself. the drummer offered. i said no #Text #41501003 #51501003 #2001002 #None #None #None #2001002
took four tries. the bio says "sings. prints. working on on time" #Text #41501004 #51501004 #2001002 #None #None #None #2001002
-> tavo_w15_profile ->
* "working on on time" is the most honest line on this app #Text #41501101 #51501101 #2001001 #None #None #None #2001002
    it's aspirational #Text #41501005 #51501005 #2001002 #None #None #None #2001002
    like a poster for a band that doesn't exist yet~ #Text #41501006 #51501006 #2001002 #None #None #None #2001002
* took you long enough. it's november #Text #41501102 #51501102 #2001001 #None #None #None #2001002
    i know #Text #41501007 #51501007 #2001002 #None #None #None #2001002
    i'm late to everything #Text #41501008 #51501008 #2001002 #None #None #None #2001002
    but i got here 🎧 #Text #41501009 #51501009 #2001002 #None #None #None #2001002
* Leave it on read #OptionHidden #41501103 #51501103 #2001001 #None #None #None #2001002
    ok #Text #41501010 #51501010 #2001002 #None #None #None #2001002
    "seen" is a whole verse where i come from 🌙 #Text #41501011 #51501011 #2001002 #None #None #None #2001002
- -> tavo_w15_chorus

= tavo_w15_again
again?? #Text #41501012 #51501012 #2001002 #None #None #None #2001002
ok either the app is running out of people #Text #41501013 #51501013 #2001002 #None #None #None #2001002
or it's doing this on purpose #Text #41501014 #51501014 #2001002 #None #None #None #2001002
-> tavo_w15_profile ->
* the app thinks we're a pattern #Text #41501104 #51501104 #2001001 #None #None #None #2001002
    the drummer says twice is a coincidence #Text #41501015 #51501015 #2001002 #None #None #None #2001002
    three times is a chorus~ #Text #41501016 #51501016 #2001002 #None #None #None #2001002
* you know you can just text me. like a person #Text #41501105 #51501105 #2001001 #None #None #None #2001002
    i am texting you #Text #41501017 #51501017 #2001002 #None #None #None #2001002
    this is me texting you #Text #41501018 #51501018 #2001002 #None #None #None #2001002
    the app is just the intro #Text #41501019 #51501019 #2001002 #None #None #None #2001002
* Leave it on read #OptionHidden #41501106 #51501106 #2001001 #None #None #None #2001002
    fair #Text #41501020 #51501020 #2001002 #None #None #None #2001002
    you've heard this song before #Text #41501021 #51501021 #2001002 #None #None #None #2001002
- -> tavo_w15_chorus

// What Tavo read on Pim's profile.
= tavo_w15_profile
{ DatingMe_ShowsUp:
    "looking for someone who shows up" #Text #41501022 #51501022 #2001002 #None #None #None #2001002
    i read that on the bus three times and missed my stop #Text #41501023 #51501023 #2001002 #None #None #None #2001002
}
{ DatingMe_Honest:
    { HonestBefore:
        you kept the juice line #Text #41501024 #51501024 #2001002 #None #None #None #2001002
        good. best line on there. after "working on on time" #Text #41501025 #51501025 #2001002 #None #None #None #2001002
    - else:
        type 1. the juice. the conversation #Text #41501026 #51501026 #2001002 #None #None #None #2001002
        you put it right at the top #Text #41501027 #51501027 #2001002 #None #None #None #2001002
        i'm proud of you and i don't know if i'm allowed to say that #Text #41501028 #51501028 #2001002 #None #None #None #2001002
    }
- else:
    { HonestBefore:
        you took the juice line off #Text #41501029 #51501029 #2001002 #None #None #None #2001002
        that's ok. i carry one anyway. orange. it lives in the guitar case now #Text #41501030 #51501030 #2001002 #None #None #None #2001002
    }
}
->->

= tavo_w15_chorus
track 4 has a chorus #Text #41501031 #51501031 #2001002 #None #None #None #2001002
wrote it on the 5 bus. missed my stop. worth it #Text #41501032 #51501032 #2001002 #None #None #None #2001002
it goes #Text #41501033 #51501033 #2001002 #None #None #None #2001002
the light stays on at the end of the lane #Text #41501034 #51501034 #2001002 #None #None #None #2001002
somebody's counting #Text #41501035 #51501035 #2001002 #None #None #None #2001002
somebody came back again~ #Text #41501036 #51501036 #2001002 #None #None #None #2001002
* that's me. that's extremely me #Text #41501107 #51501107 #2001001 #None #None #None #2001002
    it's not NOT you #Text #41501037 #51501037 #2001002 #None #None #None #2001002
    it's a bit of everyone who buys the blue one at 2am #Text #41501038 #51501038 #2001002 #None #None #None #2001002
    mostly you #Text #41501039 #51501039 #2001002 #None #None #None #2001002
* you rhymed "lane" with "again". bold #Text #41501108 #51501108 #2001001 #None #None #None #2001002
    rhyming is a choice #Text #41501040 #51501040 #2001002 #None #None #None #2001002
    i'm making it with my whole chest #Text #41501041 #51501041 #2001002 #None #None #None #2001002
* Say nothing #OptionHidden #41501109 #51501109 #2001001 #None #None #None #2001002
    ok you're listening #Text #41501042 #51501042 #2001002 #None #None #None #2001002
    i can tell. the dots came and went three times #Text #41501043 #51501043 #2001002 #None #None #None #2001002
- pier 9 is in three weeks. track 4 goes last #Text #41501044 #51501044 #2001002 #None #None #None #2001002
the drummer wants it first. last is where you put the one that matters #Text #41501045 #51501045 #2001002 #None #None #None #2001002
{ Aff_Tavo >= 5:
    -> tavo_w15_spark
}
anyway. 17 degrees this week. wear the hoodie~ #Text #41501046 #51501046 #2001002 #None #None #None #2001002
~ thread_done(3)
-> END

// The spark: the chorus is not about the machine.
= tavo_w15_spark
can i say one thing without a melody on it #Text #41501047 #51501047 #2001002 #None #None #None #2001002
the chorus isn't about the machine #Text #41501048 #51501048 #2001002 #None #None #None #2001002
i put the machine in so i wouldn't have to put your name in #Text #41501049 #51501049 #2001002 #None #None #None #2001002
* then put my name in. i'd like to hear it #Text #41501110 #51501110 #2001001 #None #None #None #2001002
    ~ Spark_Tavo = true
    ok #Text #41501050 #51501050 #2001002 #None #None #None #2001002
    pim #Text #41501051 #51501051 #2001002 #None #None #None #2001002
    it scans. it scans really well #Text #41501052 #51501052 #2001002 #None #None #None #2001002
    i'm going to be early to everything now. that's a threat 🌙 #Text #41501053 #51501053 #2001002 #None #None #None #2001002
* the machine is going to be so hurt #Text #41501111 #51501111 #2001001 #None #None #None #2001002
    haha #Text #41501054 #51501054 #2001002 #None #None #None #2001002
    ok the machine keeps the chorus #Text #41501055 #51501055 #2001002 #None #None #None #2001002
    it's a good machine. it was there first~ #Text #41501056 #51501056 #2001002 #None #None #None #2001002
* let's keep it about the machine for now #Text #41501112 #51501112 #2001001 #None #None #None #2001002
    ok #Text #41501057 #51501057 #2001002 #None #None #None #2001002
    "for now" is a good line #Text #41501058 #51501058 #2001002 #None #None #None #2001002
    it's got room in it #Text #41501059 #51501059 #2001002 #None #None #None #2001002
- i'll send you the demo when it stops sounding like a bus 🎧 #Text #41501060 #51501060 #2001002 #None #None #None #2001002
~ thread_done(3)
-> END

// ---- Wemble matched: a profile left over from Singles Shrimp Night
=== wemble_w15 ===
~ apply_week_start()
{ not DatingMatch_Wemble:
    -> rell_w15
}
{ AppSeen_Wemble:
    AGAIN??? #Text #41502001 #51502001 #2001003 #None #None #None #2001003
    PIM THE APP KEEPS PUTTING US TOGETHER. THE APP IS ROOTING FOR US #Text #41502002 #51502002 #2001003 #None #None #None #2001003
    OR IT THINKS I AM A NEW WEMBLE. I AM THE SAME WEMBLE. PLUS 2 KG OF NOODLES #Text #41502003 #51502003 #2001003 #None #None #None #2001003
- else:
    ~ Aff_Wemble += 2
    ~ AppSeen_Wemble = true
    PIM WE MATCHED??? #Text #41502004 #51502004 #2001003 #None #None #None #2001003
    I MADE A PROFILE FOR SINGLES SHRIMP NIGHT AND FORGOT TO DELEET IT #Text #41502005 #51502005 #2001003 #None #None #None #2001003
    MY PHOTO IS ME HOLDING A SHRIMP. THE SHRIMP GETS MORE LIKES THAN ME 🦐 #Text #41502006 #51502006 #2001003 #None #None #None #2001003
}
{ DatingMe_Honest:
    { HonestBefore:
        THE JUICE LINE IS STILL THERE 💯 MY FAVOURITE LINE ON THE WHOLE APP #Text #41502007 #51502007 #2001003 #None #None #None #2001003
    - else:
        YOUR PROFILE SAYS TYPE 1. GOOD. NOW EVERYONE KNOWS WHAT I KNOW #Text #41502008 #51502008 #2001003 #None #None #None #2001003
        I KEEP TWO JUICES IN THE TACKLE BOX NOW. SEPARATE BAG FROM THE BAIT. I LEARNED THAT THE HARD WAY #Text #41502009 #51502009 #2001003 #None #None #None #2001003
    }
- else:
    { HonestBefore:
        YOU TOOK THE JUICE LINE OFF?? OK. I STILL HAVE THE JUICE. THE JUICE DOESN'T READ PROFILES #Text #41502010 #51502010 #2001003 #None #None #None #2001003
    }
}
{ DatingMe_NightMarket:
    "NIGHT-MARKET STRATEGIST" 🔥 I ALSO HAVE A ROUTE. WE SHOULD MERGE ROUTES. THAT IS WHAT COUPLES DO RIGHT #Text #41502017 #51502017 #2001003 #None #None #None #2001003
}
* hot pot soon? it's 17 degrees, i'm dying #Text #41502101 #51502101 #2001001 #None #None #None #2001003
    HOT POT. YES. I AM ALREADY WEIGHING THE NOODLES 🔥 #Text #41502011 #51502011 #2001003 #None #None #None #2001003
    NEXT WEEK AT THE HALL. I WILL WRITE THE GRAMS ON THE LID #Text #41502012 #51502012 #2001003 #None #None #None #2001003
* is the shrimp single #Text #41502102 #51502102 #2001001 #None #None #None #2001003
    THE SHRIMP IS MARRIED TO THE GAME #Text #41502013 #51502013 #2001003 #None #None #None #2001003
    LIKE ME. BUT I ALSO HAVE A PHONE #Text #41502014 #51502014 #2001003 #None #None #None #2001003
* Leave it on read #OptionHidden #41502103 #51502103 #2001001 #None #None #None #2001003
    OK. I WILL TELL THE SHRIMP YOU SAID HI #Text #41502015 #51502015 #2001003 #None #None #None #2001003
- ALSO SINGLES SHRIMP NIGHT MADE TWO COUPLES. ONE OF THEM WAS UNCLE AND AUNTIE #Text #41502016 #51502016 #2001003 #None #None #None #2001003
-> rell_w15

// ---- Rell matched: a profile her mother wrote
=== rell_w15 ===
{ not DatingMatch_Rell:
    -> dask_w15
}
{ AppSeen_Rell:
    Again? #Text #41503001 #51503001 #2001004 #None #None #None #2001004
    I'd call it a coincidence, but only so many people in Tainan admit to being awake at 2 a.m. #Text #41503002 #51503002 #2001004 #None #None #None #2001004
    So, statistically, it was always going to be you. #Text #41503003 #51503003 #2001004 #None #None #None #2001004
- else:
    ~ Aff_Rell += 2
    ~ AppSeen_Rell = true
    We matched. #Text #41503004 #51503004 #2001004 #None #None #None #2001004
    My mother made this profile. She listed my blood type. She thinks it's a selling point. #Text #41503005 #51503005 #2001004 #None #None #None #2001004
    I left it up because arguing with her takes longer than swiping. #Text #41503006 #51503006 #2001004 #None #None #None #2001004
}
{ DatingMe_Honest:
    { HonestBefore:
        The juice line is still there. I checked before I swiped. Professional habit. #Text #41503007 #51503007 #2001004 #None #None #None #2001004
    - else:
        You put it on your profile this time. #Text #41503008 #51503008 #2001004 #None #None #None #2001004
        Good. Once it's said, it stops being a secret you have to manage. #Text #41503009 #51503009 #2001004 #None #None #None #2001004
    }
- else:
    { HonestBefore:
        You took the juice line off. You don't owe anyone that sentence. It's yours to put back. #Text #41503010 #51503010 #2001004 #None #None #None #2001004
    }
}
* you checked my profile for accuracy #Text #41503101 #51503101 #2001001 #None #None #None #2001004
    I check everything for accuracy. Yours passed. #Text #41503011 #51503011 #2001004 #None #None #None #2001004
    Mine didn't. I'm type O, not A. My mother guessed. #Text #41503012 #51503012 #2001004 #None #None #None #2001004
* a pharmacist on a dating app at 2am is a public service #Text #41503102 #51503102 #2001001 #None #None #None #2001004
    It's 2:40. I'm on my break and the machine is restocked. So yes. #Text #41503013 #51503013 #2001004 #None #None #None #2001004
* Leave it on read #OptionHidden #41503103 #51503103 #2001001 #None #None #None #2001004
    Understood. Eat something warm. It's seventeen degrees. #Text #41503014 #51503014 #2001004 #None #None #None #2001004
- Also: the rabbit's hoodie is inked. Grey, sleeves too long. #Text #41503015 #51503015 #2001004 #None #None #None #2001004
You can see it next week. It isn't ready to be looked at. Neither am I, about it. #Text #41503016 #51503016 #2001004 #None #None #None #2001004
-> dask_w15

// ---- Dask matched: her father's profile, and a tab for the matches
=== dask_w15 ===
{ not DatingMatch_Dask:
    -> gymchen_w15
}
{ AppSeen_Dask:
    Again, it appears. #Text #41504001 #51504001 #2001005 #None #None #None #2001005
    For the record, this is our second match in 42 days. I have opened a tab for it. #Text #41504002 #51504002 #2001005 #None #None #None #2001005
    Column A: the date. Column B: your profile line. Column C: whether I swiped before or after reading it. (Before. Both times.) #Text #41504003 #51504003 #2001005 #None #None #None #2001005
- else:
    ~ Aff_Dask += 2
    ~ AppSeen_Dask = true
    Good evening, Pim. We have matched. #Text #41504004 #51504004 #2001005 #None #None #None #2001005
    Context: my father enrolled me. He wrote the profile. 1. "Punctual." 2. "Punctual." He ran out of ideas. #Text #41504005 #51504005 #2001005 #None #None #None #2001005
    I am leaving it up until my day off, as a study of a profile nobody manages. #Text #41504006 #51504006 #2001005 #None #None #None #2001005
}
{ DatingMe_Honest:
    { HonestBefore:
        Your profile line is unchanged since October. Unchanged is the highest compliment I give. #Text #41504007 #51504007 #2001005 #None #None #None #2001005
    - else:
        Your profile says type 1, plainly, with no apology. I have saved it as an example of good writing. #Text #41504008 #51504008 #2001005 #None #None #None #2001005
    }
- else:
    { HonestBefore:
        You have removed the juice line. I record it without comment. (Comment: it was the best line.) #Text #41504009 #51504009 #2001005 #None #None #None #2001005
    }
}
* what's in column D #Text #41504101 #51504101 #2001001 #None #None #None #2001005
    Column D: "Reasons." It is empty. I am told that is how these usually go. #Text #41504010 #51504010 #2001005 #None #None #None #2001005
* your day off is in 12 days. are you ready #Text #41504102 #51504102 #2001001 #None #None #None #2001005
    I have not planned it. It is the hardest thing I have ever not done. #Text #41504011 #51504011 #2001005 #None #None #None #2001005
* Leave it on read #OptionHidden #41504103 #51504103 #2001001 #None #None #None #2001005
    Noted. Column C says "pending". #Text #41504012 #51504012 #2001005 #None #None #None #2001005
- This week's emoji is ☕. It is seventeen degrees, and I have chosen warmth. #Text #41504013 #51504013 #2001005 #None #None #None #2001005
-> gymchen_w15

// ---- Gym Chen, the kind stranger, again
=== gymchen_w15 ===
{ not DatingMatch_GymChen:
    -> prince_w15
}
hi! it's 17 degrees and i ran anyway. that's my whole personality 💪 #Text #41507001 #51507001 #2004009 #None #None #None #2004009
{ DatingMe_Designer:
    also "will design your menu for food". i have a smoothie board and a protein-bar budget. serious offer #Text #41507002 #51507002 #2004009 #None #None #None #2004009
- else:
    { DatingMe_Honest:
        saw your profile line. my little sister is type 1 too. she carries the juice, i carry her bag #Text #41507003 #51507003 #2004009 #None #None #None #2004009
    - else:
        canal run on sunday? slow pace. i mean it, actually slow #Text #41507004 #51507004 #2004009 #None #None #None #2004009
    }
}
* i'll do your smoothie board. grams on every drink #Text #41507101 #51507101 #2001001 #None #None #None #2004009
    deal. i'll tell the owner a real designer is coming. he'll put on a shirt #Text #41507005 #51507005 #2004009 #None #None #None #2004009
* you're kind. i'm sort of talking to someone #Text #41507102 #51507102 #2001001 #None #None #None #2004009
    lucky someone 👍 #Text #41507006 #51507006 #2004009 #None #None #None #2004009
    the gym's open till 11 if you ever need to run it off #Text #41507007 #51507007 #2004009 #None #None #None #2004009
* Leave it on read #OptionHidden #41507103 #51507103 #2001001 #None #None #None #2004009
    no stress! warm week to you 💪 #Text #41507008 #51507008 #2004009 #None #None #None #2004009
- -> prince_w15

// ---- Prince Alaric, restored and still short of points
=== prince_w15 ===
{ not DatingMatch_Prince:
    -> council_w15
}
Greetings once more, fair Pim. Perhaps you remember me from a previous life. #Text #41508001 #51508001 #2004011 #None #None #None #2004011
Good news: the kingdom is restored. #Text #41508002 #51508002 #2004011 #None #None #None #2004011
Bad news: restoration is costly. The royal treasury now also accepts Singles' Day shopping vouchers. #Text #41508003 #51508003 #2004011 #None #None #None #2004011
* congratulations. how many points is the castle #Text #41508101 #51508101 #2001001 #None #None #None #2004011
    Only 3,000. It has a moat. The moat is a further 3,000. #Text #41508004 #51508004 #2004011 #None #None #None #2004011
    Fair Pim? The drawbridge lowers faster with points. #Text #41508005 #51508005 #2004011 #None #None #None #2004011
* it's singles' day week. even princes pay full price #Text #41508102 #51508102 #2001001 #None #None #None #2004011
    A prince never pays full price. It is the first law of royalty. #Text #41508006 #51508006 #2004011 #None #None #None #2004011
    The second law is also about points. #Text #41508007 #51508007 #2004011 #None #None #None #2004011
* Report him #OptionHidden #41508103 #51508103 #2001001 #None #None #None #2004011
    Fair Pim, the kingdom will rem #Text #41508008 #51508008 #2004011 #None #None #None #2004011
- -> council_w15

// ---- Snack Council: the app report, the cold, and Tidecup's relaunch on Saturday
=== council_w15 ===
OK LISTEN #Text #41506001 #51506001 #2001003 #None #None #None #2002002
17 DEGREES. TAINAN IS FREEZING. WE NEED HOT POT OR WE WILL DIE #Text #41506002 #51506002 #2001003 #None #None #None #2002002
It's seventeen degrees. Nobody is dying. Wear a jacket. #Text #41506003 #51506003 #2001004 #None #None #None #2002002
{ ZorboFight == 2:
    ALSO ZORBO TEXTED ME TO ASK HOW PIM'S APP WENT. SHE SAYS SHE IS NOT ASKING. SO I AM ASKING. FOR NOBODY #Text #41506004 #51506004 #2001003 #None #None #None #2002002
- else:
    more importantly. the app report. confident version. i've waited three days #Text #41506005 #51506005 #2001007 #None #None #None #2002002
    { DatingMe_Zorbo:
        and you wrote "my best friend made me do this". i said CONFIDENT version bro. i'm framing it anyway #Text #41506006 #51506006 #2001007 #None #None #None #2002002
    }
}
* people we know. again #Text #41506101 #51506101 #2001001 #None #None #None #2002002
    { ZorboFight == 2:
        AGAIN??? I AM NOT SAYING IF IT WAS ME. IT WAS MAYBE ME #Text #41506007 #51506007 #2001003 #None #None #None #2002002
    - else:
        AGAIN?? bro the app has like four people in it #Text #41506008 #51506008 #2001007 #None #None #None #2002002
    }
    It has four hundred in Tainan. I checked. Nobody asked me to. #Text #41506009 #51506009 #2001004 #None #None #None #2002002
* { DatingMatch_Prince } a prince restored his kingdom. that's all i'm saying #Text #41506102 #51506102 #2001001 #None #None #None #2002002
    { ZorboFight == 2:
        A PRINCE?? I WILL FIGHT A PRINCE. I HAVE NEVER FOUGHT A PRINCE #Text #41506010 #51506010 #2001003 #None #None #None #2002002
    - else:
        a PRINCE?? we need a royal restraining order #Text #41506011 #51506011 #2001007 #None #None #None #2002002
    }
    Report him. Then roast him. In that order. #Text #41506012 #51506012 #2001004 #None #None #None #2002002
* no report. the app is a private matter #Text #41506103 #51506103 #2001001 #None #None #None #2002002
    { ZorboFight == 2:
        OK. I WILL REPORT TO ZORBO THAT THERE IS NO REPORT #Text #41506013 #51506013 #2001003 #None #None #None #2002002
    - else:
        confident version my foot #Text #41506014 #51506014 #2001007 #None #None #None #2002002
    }
    leave pim alone!! (tell me later~) #Text #41506015 #51506015 #2001006 #None #None #None #2002002
- ok!! speaking of private matters. saturday 2pm. tidecup relaunches. who's coming #Text #41506016 #51506016 #2001006 #None #None #None #2002002
* coming. bringing the whole lane #Text #41506104 #51506104 #2001001 #None #None #None #2002002
    ~ Aff_Mib += 1
    the WHOLE lane?? 🥺 #Text #41506017 #51506017 #2001006 #None #None #None #2002002
    I'll come after my shift. I'll be the one in sunglasses at 2 p.m. #Text #41506018 #51506018 #2001004 #None #None #None #2002002
* coming. i drew the menu, i'll stand next to it and point #Text #41506105 #51506105 #2001001 #None #None #None #2002002
    a human sign!! the best kind of sign~ #Text #41506019 #51506019 #2001006 #None #None #None #2002002
    I WILL STAND ON THE OTHER SIDE AND POINT AT PIM #Text #41506020 #51506020 #2001003 #None #None #None #2002002
* might be tired saturday. i'll come for an hour #Text #41506106 #51506106 #2001001 #None #None #None #2002002
    An hour is a whole visit. Come for the hour. #Text #41506021 #51506021 #2001004 #None #None #None #2002002
    an hour is perfect!! the heater works now, it's the best seat~ #Text #41506022 #51506022 #2001006 #None #None #None #2002002
- Saturday, 2:40 p.m. #Empty #41506023 #0 #2001003 #None #None #None #2002002
THE LINE IS OUT THE DOOR. 31 PEOPLE. ALL SCANNED THE QR CODE. I COUNTED. I AM STILL A SCIENTIST #Text #41506024 #51506024 #2001003 #None #None #None #2002002
The carb column is correct. I checked four drinks. Mib watched me check all four. #Text #41506025 #51506025 #2001004 #None #None #None #2002002
rell checked FOUR!! i almost fainted. not a low. a me thing~ #Text #41506026 #51506026 #2001006 #None #None #None #2002002
{ ZorboFight != 2:
    pim's mom is handing out flyers to people who are already inside #Text #41506027 #51506027 #2001007 #None #None #None #2002002
}
* hot chocolate, 28 g. counted it, dosed, drinking it #Text #41506107 #51506107 #2001001 #None #None #None #2002002
    Counted, dosed, drinking. Textbook, in a café, in a queue. #Text #41506028 #51506028 #2001004 #None #None #None #2002002
    I AM WRITING 28 ON MY HAND IN CASE ANYONE ASKS ME #Text #41506029 #51506029 #2001003 #None #None #None #2002002
* honestly i'm just here for the cups #Text #41506108 #51506108 #2001001 #None #None #None #2002002
    which cup!! there are so many and they all leak a little!! #Text #41506030 #51506030 #2001006 #None #None #None #2002002
    The one on the left leaks less. I measured the puddle. #Text #41506031 #51506031 #2001004 #None #None #None #2002002
* Take a photo of the queue and say nothing #OptionHidden #41506109 #51506109 #2001001 #None #None #None #2002002
    PIM IS TAKING PHOTOS. EVERYONE LOOK BUSY #Text #41506032 #51506032 #2001003 #None #None #None #2002002
    we ARE busy!! that's the whole point!! 🥺 #Text #41506033 #51506033 #2001006 #None #None #None #2002002
- HOT POT NEXT WEEK. AT THE HALL. NO ARGUMENTS. I HAVE ALREADY WEIGHED THE NOODLES #Text #41506034 #51506034 #2001003 #None #None #None #2002002
{ ZorboFight == 2:
    Zorbo would have said "bro" here. I'm saying it for her. Bro. #Text #41506035 #51506035 #2001004 #None #None #None #2002002
- else:
    i'll bring the capybara. it's cold. it needs hot pot too #Text #41506036 #51506036 #2001007 #None #None #None #2002002
}
~ thread_done(3)
-> END

// ---- Mib: the match (first time or again), the relaunch, the cup when the menu was made
// together, and at Aff 5 two cups of the same glaze
=== mib_w15 ===
~ apply_week_start()
{ DatingMatch_Mib and AppSeen_Mib:
    -> mib_w15_again
}
{ DatingMatch_Mib:
    -> mib_w15_new
}
-> mib_w15_relaunch

= mib_w15_new
~ Aff_Mib += 2
~ AppSeen_Mib = true
PIM!! we matched?? #Text #41505001 #51505001 #2001006 #None #None #None #2001006
zorbo said the app was back and i panicked and made a profile on my lunch break #Text #41505002 #51505002 #2001006 #None #None #None #2001006
my photo is me holding a cup. the cup is leaking. i didn't notice until after~ #Text #41505003 #51505003 #2001006 #None #None #None #2001006
-> mib_w15_profile ->
* a leaking cup is very honest marketing #Text #41505101 #51505101 #2001001 #None #None #None #2001006
    that's the whole tidecup brand!! honest and a bit damp~ #Text #41505004 #51505004 #2001006 #None #None #None #2001006
* i'd have swiped even without the cup #Text #41505102 #51505102 #2001001 #None #None #None #2001006
    without the cup?? 🥺 #Text #41505005 #51505005 #2001006 #None #None #None #2001006
    pim the cup is my whole personality #Text #41505006 #51505006 #2001006 #None #None #None #2001006
* Leave it on read #OptionHidden #41505103 #51505103 #2001001 #None #None #None #2001006
    ok!! no pressure!! i'll be at the counter pretending i'm not checking~ #Text #41505007 #51505007 #2001006 #None #None #None #2001006
- -> mib_w15_relaunch

= mib_w15_again
again?? PIM!! #Text #41505008 #51505008 #2001006 #None #None #None #2001006
the app showed me you and i said "i KNOW" out loud. a customer said "know what"~ #Text #41505009 #51505009 #2001006 #None #None #None #2001006
-> mib_w15_profile ->
* we keep meeting like this #Text #41505104 #51505104 #2001001 #None #None #None #2001006
    at the counter and in the app!! very efficient~ #Text #41505010 #51505010 #2001006 #None #None #None #2001006
* should we tell the app we already know each other #Text #41505105 #51505105 #2001001 #None #None #None #2001006
    no!! it's cute when it's surprised 🥺 like me every time the kiln opens #Text #41505011 #51505011 #2001006 #None #None #None #2001006
* Leave it on read #OptionHidden #41505106 #51505106 #2001001 #None #None #None #2001006
    ok ok!! you read me every day at the counter anyway~ #Text #41505012 #51505012 #2001006 #None #None #None #2001006
- -> mib_w15_relaunch

// What Mib read on Pim's profile.
= mib_w15_profile
{ DatingMe_Honest:
    { HonestBefore:
        you kept the juice line!! i kept the juice boxes by the till since october~ #Text #41505013 #51505013 #2001006 #None #None #None #2001006
    - else:
        and your line!! type 1, you carry the juice!! #Text #41505014 #51505014 #2001006 #None #None #None #2001006
        i'm putting juice boxes by the till. for anyone. free. tidecup carries the juice too~ #Text #41505015 #51505015 #2001006 #None #None #None #2001006
    }
- else:
    { HonestBefore:
        you took the juice line off!! that's ok. the juice boxes stay by the till anyway~ #Text #41505016 #51505016 #2001006 #None #None #None #2001006
    }
}
->->

= mib_w15_relaunch
ok!! saturday is the relaunch!! #Text #41505017 #51505017 #2001006 #None #None #None #2001006
new sign outside, the menu inside, and the heater finally works #Text #41505018 #51505018 #2001006 #None #None #None #2001006
zorbo says there has to be a speech. what do i say?? i've never said a speech #Text #41505019 #51505019 #2001006 #None #None #None #2001006
* say "we counted everything so you don't have to guess" #Text #41505107 #51505107 #2001001 #None #None #None #2001006
    writing it on my hand~ #Text #41505020 #51505020 #2001006 #None #None #None #2001006
    my hand is going to be a menu too #Text #41505021 #51505021 #2001006 #None #None #None #2001006
* say "free cookie for whoever finds the cup that doesn't leak" #Text #41505108 #51505108 #2001001 #None #None #None #2001006
    that's so mean!! it's hilarious. i'm saying it #Text #41505022 #51505022 #2001006 #None #None #None #2001006
* say nothing. pour the drinks. they'll get it #Text #41505109 #51505109 #2001001 #None #None #None #2001006
    a silent relaunch?? that's so brave #Text #41505023 #51505023 #2001006 #None #None #None #2001006
    ok. one sentence. a small one~ #Text #41505024 #51505024 #2001006 #None #None #None #2001006
- posting it before the heater changes its mind!! #Text #41505025 #51505025 #2001006 #None #None #None #2001006
{ MibMenu:
    -> mib_w15_cup
}
-> mib_w15_nocup

// The menu was made together in October: the sea-green cup from the kiln opening.
= mib_w15_cup
one more thing. it's for you. because of october #Text #41505026 #51505026 #2001006 #None #None #None #2001006
the sea-green cup #Image #41505027 #0 #2001006 #MibCup #None #None #2001006
the sea-green one from the kiln opening. it came out whole. it was always going to be yours #Text #41505028 #51505028 #2001006 #None #None #None #2001006
it has my thumb in it. i tried to fix the dent and then i didn't want to #Text #41505029 #51505029 #2001006 #None #None #None #2001006
doesn't leak. mostly. #Text #41505030 #51505030 #2001006 #None #None #None #2001006
~ MibToken_Cup = true
* mostly is my favourite amount #Text #41505110 #51505110 #2001001 #None #None #None #2001006
    mine too!! mostly is how i do everything~ #Text #41505031 #51505031 #2001006 #None #None #None #2001006
* i'll drink everything out of it. even soup #Text #41505111 #51505111 #2001001 #None #None #None #2001006
    soup!! in my cup!! send a photo. it's going on the menu~ #Text #41505032 #51505032 #2001006 #None #None #None #2001006
* you kept a cup for me? #Text #41505112 #51505112 #2001001 #None #None #None #2001006
    two weeks on the shelf. i moved it every day so it wouldn't get lonely 🥺 #Text #41505033 #51505033 #2001006 #None #None #None #2001006
- -> mib_w15_saturday

// The menu was finished alone: no cup this week; the kiln's other idea.
= mib_w15_nocup
the kiln lady says i should make something for the relaunch. for me. not for the shelf #Text #41505034 #51505034 #2001006 #None #None #None #2001006
i said i'm not a "for me" person. she said "that's why" 🥺 #Text #41505035 #51505035 #2001006 #None #None #None #2001006
* be a for-you person for one day #Text #41505113 #51505113 #2001001 #None #None #None #2001006
    one day!! saturday!! i'll try~ #Text #41505036 #51505036 #2001006 #None #None #None #2001006
* make a cup for the counter. a mascot #Text #41505114 #51505114 #2001001 #None #None #None #2001006
    a mascot cup that leaks. tidecup's spirit animal~ #Text #41505037 #51505037 #2001006 #None #None #None #2001006
- -> mib_w15_saturday

// Saturday night: the count, and the spark at Aff 5.
= mib_w15_saturday
saturday report!! 61 cups. SIXTY-ONE #Text #41505038 #51505038 #2001006 #None #None #None #2001006
i counted twice and it didn't go down #Text #41505039 #51505039 #2001006 #None #None #None #2001006
i cried in the storeroom a little. good crying. wemble's words~ #Text #41505040 #51505040 #2001006 #None #None #None #2001006
{ Aff_Mib >= 5:
    -> mib_w15_spark
}
january feels far away now. in the good way~ #Text #41505041 #51505041 #2001006 #None #None #None #2001006
~ thread_done(3)
-> END

= mib_w15_spark
can i show you something?? don't laugh #Text #41505042 #51505042 #2001006 #None #None #None #2001006
two cups, one glaze #Image #41505043 #0 #2001006 #TwoCups #None #None #2001006
i made two this week. on purpose. the same glaze #Text #41505044 #51505044 #2001006 #None #None #None #2001006
one for the shelf and one for #Text #41505045 #51505045 #2001006 #None #None #None #2001006
well #Text #41505046 #51505046 #2001006 #None #None #None #2001006
they look better together than apart. that's not a metaphor. ok it's a little bit a metaphor 🥺 #Text #41505047 #51505047 #2001006 #None #None #None #2001006
* then let's keep them together #Text #41505115 #51505115 #2001001 #None #None #None #2001006
    ~ Spark_Mib = true
    together!! same shelf!! the shelf is so happy #Text #41505048 #51505048 #2001006 #None #None #None #2001006
    ok i'm going to go stand in the storeroom for a bit~ #Text #41505049 #51505049 #2001006 #None #None #None #2001006
* two cups means two lattes. i'm in #Text #41505116 #51505116 #2001001 #None #None #None #2001006
    haha!! that's exactly the maths i hoped you'd do #Text #41505050 #51505050 #2001006 #None #None #None #2001006
    ok maybe not exactly~ #Text #41505051 #51505051 #2001006 #None #None #None #2001006
* they're beautiful, mib #Text #41505117 #51505117 #2001001 #None #None #None #2001006
    thank you!! they're only cups #Text #41505052 #51505052 #2001006 #None #None #None #2001006
    they're only cups~ #Text #41505053 #51505053 #2001006 #None #None #None #2001006
- come by tomorrow. your table is next to the heater now #Text #41505054 #51505054 #2001006 #None #None #None #2001006
~ thread_done(3)
-> END

// ---- Side flow of Tidecup's relaunch post: Mom liked it too. Mom's own chat has no thread.
=== mom_w15_like ===
Pim Mom liked the coffee lady's post, the cups say the carps, Mom wants the same for the douhua bowl 🙏🌹 #Text #41591001 #51591001 #2001008 #None #None #None #2001008
Ama says a bowl with writing on it is a bowl for tourists period #Text #41591002 #51591002 #2001008 #None #None #None #2001008
* tell ama tourists count carbs too #Text #41591101 #51591101 #2001001 #None #None #None #2001008
    Ama says then the tourists can ask Ama. Ama will tell them an Ama little 🌹 #Text #41591003 #51591003 #2001008 #None #None #None #2001008
* a sign is enough, mom. the bowls can stay bowls #Text #41591102 #51591102 #2001001 #None #None #None #2001008
    OK the bowls stay bowls. Mom will tell the coffee lady her cups are very clever 🙏 #Text #41591004 #51591004 #2001008 #None #None #None #2001008
- -> END

// ---- Side flow of the cold poll: "denial". Beno's room has no thread this week.
=== beno_w15_vote ===
bruh you voted "denial" #Text #41592001 #51592001 #2001011 #None #None #None #2001011
you're wearing my hoodie AND yours. i can see you from the stairs #Text #41592002 #51592002 #2001011 #None #None #None #2001011
-> END
